/*
 * Lays out the HUD's upper bar and wires its labels, score widget and pause button into the
 * handler. Clock and lives share one place, with the lives hidden at first. The boxes follow one
 * pattern, a value label directly under its box, and other code relies on that to reach the box
 * from the label.
 */
#include "assets/builders/Builders.h"
#include "assets/hud/Hud.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/hud/UIHubGameScore.h"
#include "assets/builders/Palette.h"

namespace assets::hud {

namespace {
constexpr engine::Color kCaption{0.75f, 0.8f, 0.95f, 1};

// A small box: a caption over a value; answers the value label.
engine::Label& AddBox(engine::GameObject& parent, std::string name, std::string caption,
                      engine::Vector2 point, engine::Vector2 offset) {
    // The pivot equals the anchor point, so a box at {1, 0.5} is placed by its right edge and a
    // negative x offset moves it inward.
    auto& box = AddUiNode(parent, std::move(name), Anchors::At(point, {140, 110}, offset));
    AddText(box, "Caption", std::move(caption), 22, Anchors::Top(30, 6),
            engine::TextAnchor::MiddleCenter, kCaption);
    // Keep the label a direct child of the box: hiding the lives and the tutorial's dimming of the
    // clock both go through its parent.
    return AddText(box, "Value", "0", 40, Anchors::Bottom(64, 8));
}
}  // namespace

// The clock or the lives on the left, the score in the middle, the best score and the pause
// button on the right.
void AddTopBar(engine::GameObject& canvas, GameUIHandler& hud) {
    auto& bar = AddPanel(canvas, "Top", kHudBar, Anchors::Top(130));
    bar.raycastTarget = false;
    hud.top = RefTo(bar.transform());

    auto& time = AddBox(bar.gameObject(), "ClockBox", "TIME", {0, 0.5f}, {12, 0});
    time.text = "0:00";
    hud.lbTime = RefTo(time);
    hud.lbLive = RefTo(AddBox(bar.gameObject(), "LivesBox", "LIVES", {0, 0.5f}, {12, 0}));
    // Turns off the whole box, so the LIVES caption does not show over the clock in the same spot.
    hud.lbLive->transform().parent()->gameObject().SetActive(false);

    auto& score =
        AddUiNode(bar.gameObject(), "Score", Anchors::At({0.5f, 0.5f}, {170, 110}, {-10, 0}));
    auto& widget = score.AddComponent<UIHubGameScore>();
    auto& icon =
        AddImage(score, "Star", "ScoreStar", Anchors::At({0.5f, 1}, {40, 40}, {0, -6}), kGold);
    icon.raycastTarget = false;
    widget.scoreImg = RefTo(icon.transform());
    widget.scoreLabel = RefTo(AddText(score, "Value", "0", 48, Anchors::Bottom(64, 6),
                                      engine::TextAnchor::MiddleCenter, kGold));
    auto& check = AddImage(score, "Check", "CheckMark", Anchors::At({1, 0.5f}, {36, 36}));
    // Disables just the picture; the object stays active, so enabling the image is enough to show
    // the mark.
    check.SetEnabled(false);
    widget.checkImg = RefTo(check);
    hud.uiScore = RefTo(widget);

    // The pause button covers 10 to 98 from the right edge, so an offset of 104 leaves a gap of 6.
    hud.lbBestScore = RefTo(AddBox(bar.gameObject(), "BestBox", "BEST", {1, 0.5f}, {-104, 0}));
    hud.lbBestScore->fontSize = 32;

    // The button keeps this callback after the builder returns, so it holds a Ref and does nothing
    // once that is empty.
    engine::Ref<GameUIHandler> owner = RefTo(hud);
    auto& pause = AddButton(bar.gameObject(), "Pause", "",
                            Anchors::At({1, 0.5f}, {88, 88}, {-10, 0}), [owner] {
                                if (owner) owner->OnPause();
                            });
    AddButtonIcon(pause, "UI/IconPause", 52);

    // A child of the canvas, not the bar, hanging 136 below the top and so just under the 130-high
    // bar.
    auto& x2 = AddText(canvas, "X2Score", "x2", 40, Anchors::At({0.5f, 1}, {90, 50}, {0, -136}),
                       engine::TextAnchor::MiddleCenter, kGold);
    hud.x2Score = engine::Ref<engine::GameObject>(&x2.gameObject());
    x2.gameObject().SetActive(false);
}

}  // namespace assets::hud
