/*
 * Builds one hidden caption per usable effect, all at the canvas centre, each carrying its own
 * UseUserItemEffect. The handler receives the components, through which it can reach both the
 * settings and the object.
 */
#include "assets/builders/Builders.h"
#include "assets/hud/Hud.h"
#include "play/UseUserItemEffect.h"
#include "ui/hud/GameUIHandler.h"

namespace assets::hud {

namespace {
engine::Ref<UseUserItemEffect> Visual(engine::GameObject& canvas, std::string name,
                                      std::string caption, const engine::Color& color) {
    auto& text = AddText(canvas, std::move(name), std::move(caption), 40,
                         Anchors::Center({300, 80}), engine::TextAnchor::MiddleCenter, color);
    auto& visual = text.gameObject().AddComponent<UseUserItemEffect>();
    // Set here for all four, so a change alters them alike.
    visual.timeLife = 0.8f;
    // Switched off last, once the component is in place, so the caption stays unseen until its
    // object is activated.
    text.gameObject().SetActive(false);
    return RefTo(visual);
}
}  // namespace

// What shows when an item or the lightning is used.
void AddItemVisuals(engine::GameObject& canvas, GameUIHandler& hud) {
    hud.useLighting = Visual(canvas, "UseLighting", "ZAP!", engine::Color(1, 0.9f, 0.3f, 1));
    hud.useFrozen = Visual(canvas, "UseFrozen", "FREEZE", engine::Color(0.6f, 0.9f, 1, 1));
    hud.useClock = Visual(canvas, "UseClock", "+TIME", engine::Color(1, 0.5f, 0.4f, 1));
    hud.useBone = Visual(canvas, "UseBone", "BONE", engine::Color(0.95f, 0.9f, 0.8f, 1));
}

}  // namespace assets::hud
