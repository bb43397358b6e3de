/*
 * Builds four hidden captions that differ in name, wording and colour, and stores a reference to
 * each object in the HUD handler, which gives later code its way to show them.
 */
#include "assets/builders/Builders.h"
#include "assets/hud/Hud.h"
#include "ui/hud/GameUIHandler.h"

namespace assets::hud {

namespace {
// A caption across the upper field, shown for half a second by the bottle that caused it.
engine::Ref<engine::GameObject> Banner(engine::GameObject& canvas, std::string name,
                                       std::string caption, const engine::Color& color) {
    // The top edge lies 250 below the canvas top, so the text fills 250 to 320, clear of the
    // mission row, which ends at 136 + 84 = 220.
    auto& text = AddText(canvas, std::move(name), std::move(caption), 46,
                         Anchors::At({0.5f, 1}, {460, 70}, {0, -250}),
                         engine::TextAnchor::MiddleCenter, color);
    // Starts inactive, so nothing shows until the object is switched on.
    text.gameObject().SetActive(false);
    return engine::Ref<engine::GameObject>(&text.gameObject());
}
}  // namespace

void AddBanners(engine::GameObject& canvas, GameUIHandler& hud) {
    hud.bottleClock_RedEffect =
        Banner(canvas, "RedClock", "+ TIME", engine::Color(1, 0.4f, 0.35f, 1));
    hud.bottleClock_BlackEffect =
        Banner(canvas, "BlackClock", "- TIME", engine::Color(0.8f, 0.8f, 0.85f, 1));
    hud.effectLightingEffect =
        Banner(canvas, "Lightning", "LIGHTNING!", engine::Color(1, 0.9f, 0.3f, 1));
    hud.bottleFrozenClock =
        Banner(canvas, "FrozenClock", "FROZEN!", engine::Color(0.6f, 0.9f, 1, 1));
}

}  // namespace assets::hud
