#pragma once
#include <memory>

// Base of the plain (non-component) singletons: made on first access by the parameterless
// constructor and kept until the process ends. Main thread only.
template <typename T>
class Singleton {
  public:
    static T& Instance() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

  private:
    inline static std::unique_ptr<T> instance;
};
