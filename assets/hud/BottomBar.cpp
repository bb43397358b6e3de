/*
 * Lays out the HUD's lower bar and hands its changing parts to the handler: the energy fills,
 * glow, stack text and shield count. Those parts start hidden or empty, and a press on the energy
 * button goes back to the handler.
 */
#include "assets/builders/Builders.h"
#include "assets/hud/Hud.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/tween/UIManualSpriteAnimation.h"
#include "assets/builders/Palette.h"

namespace assets::hud {

namespace {
constexpr engine::Color kEnergy{0.35f, 0.85f, 1.0f, 1};
}  // namespace

// The energy button with its five segments on the left, the bomb shields on the right.
void AddBottomBar(engine::GameObject& canvas, GameUIHandler& hud) {
    auto& bar = AddPanel(canvas, "Bot", kHudBar, Anchors::Bottom(120));
    bar.raycastTarget = false;
    hud.bot = RefTo(bar.transform());

    // The click handler outlives this call, so it keeps a Ref and tests it before use.
    engine::Ref<GameUIHandler> owner = RefTo(hud);
    auto& energy = AddButton(
        bar.gameObject(), "Energy", "", Anchors::At({0, 0.5f}, {250, 92}, {16, 0}),
        [owner] {
            if (owner) owner->OnEnergyClick();
        },
        engine::Color(0.12f, 0.2f, 0.35f, 1));
    hud.energy = RefTo(energy.transform());
    AddText(energy.gameObject(), "Caption", "ENERGY", 22, Anchors::Top(30, 4));
    // Segments are 40 wide and 45 apart: i = 0 starts at x = 14 and i = 4 at 194, ending at 234
    // inside the 250-wide button.
    for (int i = 0; i < 5; ++i) {
        // An empty slot under each segment, so the bar reads as a bar when it is empty.
        AddPanel(energy.gameObject(), "Slot" + std::to_string(i),
                 engine::Color(0.2f, 0.28f, 0.45f, 1),
                 Anchors::At({0, 0}, {40, 36}, {14 + i * 45.0f, 10}))
            .raycastTarget = false;
        // Same rectangle as the slot and added after it, so a lit fill covers its slot.
        auto& segment = AddPanel(energy.gameObject(), "Fill" + std::to_string(i), kEnergy,
                                 Anchors::At({0, 0}, {40, 36}, {14 + i * 45.0f, 10}));
        segment.raycastTarget = false;
        segment.gameObject().SetActive(false);
        // Pushed left to right, so index i in the list is the i-th segment.
        hud.energyFill.emplace_back(&segment.gameObject());
    }
    // Stretched over the whole button and added after the segments, so it draws above them.
    auto& glow = AddImage(energy.gameObject(), "Full", "EnergyFull", Anchors::Stretch());
    glow.raycastTarget = false;
    hud.energyAnim = RefTo(glow.gameObject().AddComponent<UIManualSpriteAnimation>());
    glow.gameObject().SetActive(false);
    hud.energyStack = RefTo(
        AddText(energy.gameObject(), "Stack", "", 30, Anchors::At({1, 1}, {44, 40}, {-4, -4})));
    hud.energyStack->gameObject().SetActive(false);

    auto& shields =
        AddUiNode(bar.gameObject(), "Shields", Anchors::At({1, 0.5f}, {150, 92}, {-16, 0}));
    AddImage(shields, "Icon", "BombShield", Anchors::At({0, 0.5f}, {72, 72}, {4, 0}));
    hud.bombShield = RefTo(AddText(shields, "Count", "0", 40, Anchors::At({1, 0.5f}, {70, 60})));
    // Hides icon and count together. The handler holds just the count label, so showing the
    // shields means activating that label's parent.
    shields.SetActive(false);
}

}  // namespace assets::hud
