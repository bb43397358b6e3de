#pragma once
// Ref<T>: the only way to hold an object or component beyond the current call. It reads as
// empty once its target has been destroyed.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class MissingReferenceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                          // NOLINT
    Ref(T* target) : anchor_(target ? target->anchor() : nullptr), ptr_(target) {}  // NOLINT
    Ref(T& target) : Ref(&target) {}                                                // NOLINT
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    T* get() const { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
    T* operator->() const { return &operator*(); }
    // Dereferencing a destroyed or empty Ref throws, the way the original engine did; the
    // engine catches it around every callback.
    T& operator*() const {
        T* p = get();
        if (!p) throw MissingReferenceError("the object has been destroyed or was never set");
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }
    // True when the Ref was set to an object that is now destroyed.
    bool IsDestroyed() const { return anchor_ && !anchor_->alive; }

    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    std::shared_ptr<const ObjectAnchor> anchor_;
    T* ptr_ = nullptr;
};

template <typename T>
Ref<T> MakeRef(T* target) {
    return Ref<T>(target);
}

}  // namespace engine
