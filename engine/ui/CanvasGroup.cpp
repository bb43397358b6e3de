/*
 * Climbs from an object towards the root and answers false at the first enabled group that is not
 * interactable.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) stop = true;
        }
        // Tested after the inner loop, so the object's other groups still count.
        if (stop) break;
    }
    return true;
}

}  // namespace engine
