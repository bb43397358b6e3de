#pragma once
// Fades, locks or lets clicks through a whole subtree of the UI.
#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
  public:
    float alpha = 1.0f;
    // Off: buttons and toggles below do not react (they still catch the pointer).
    bool interactable = true;
    // Off: graphics below are invisible to the pointer, which reaches what lies beneath.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups from `go` up (while enabled) allow interaction.
    static bool AllowsInteraction(const GameObject& go);
};

}  // namespace engine
