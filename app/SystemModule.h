#pragma once
#include <typeindex>
#include <vector>

#include "app/GMonoBehaviour.h"

// Base of the framework's modules: a component that names the modules it needs and starts and
// stops on request.
class SystemModule : public GMonoBehaviour {
  public:
    virtual std::vector<std::type_index> GetDependencies() = 0;
    virtual void Init() = 0;
    virtual void Shutdown() = 0;
};
