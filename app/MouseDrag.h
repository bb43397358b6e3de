#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Collider2D;
}

// Drags its object with the mouse. On any press of the first button (anywhere on the screen)
// the object follows the mouse at depth 0 until the release; pressed on its own collider it
// is dragged with the grab offset kept. A development tool: keep it out of shipped scenes.
class MouseDrag : public engine::Behaviour {
  public:
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    // Crashes the bottle on `other`'s object, if it carries one; no contact calls it.
    void CrashBottleOnContact(engine::Collider2D& other);
    // Crashes the bottle an object carries, when it carries one; set by the bottles.
    inline static std::function<void(engine::GameObject&)> crashBottleOf;

    bool isDown = false;
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
};

// Computes the world point under the mouse on each press of the first button, and does
// nothing with it.
class DraggableObject : public engine::Behaviour {
  public:
    void Update() override;
};
