/*
 * Builds the lives dialog on the given root object. The dialog component goes on first, and its
 * references to labels and buttons are filled in as the widgets are made, so it can reach them
 * later without searching. Clicks travel the other way: the button callbacks hold a reference back
 * to the dialog, test it and call one of its handlers.
 */
#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "assets/templates/UiPartTemplates.h"
#include "ui/dialogs/UIMoreLive.h"
#include "ui/popups/UIPopupEffect.h"
#include "ui/tween/MyTweenScale.h"

namespace assets::popups {
namespace {

// Scales from nothing to full size in 0.3 seconds; the count and time labels both get one.
MyTweenScale& AddPop(engine::GameObject& go) {
    auto& pop = go.AddComponent<MyTweenScale>();
    pop.from = 0;
    pop.to = 1;
    pop.duration = 0.3f;
    return pop;
}

}  // namespace

// Lives: the heart with the count, the time to the next life, a free refill when none is
// left (or the send-a-life button), and Home.
void UIMoreLive(engine::GameObject& root) {
    PlaceRect(root);
    auto& dialog = root.AddComponent<::UIMoreLive>();
    dialog.dialogName = UIPopupName::UIMoreLive;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    const DialogFrame parts = AddDialogFrame(root, "Lives", {480, 600});
    engine::GameObject& frame = *parts.frame;

    AddUiSprite("LivesBigHeart", {150, 150}, engine::Color(1, 0.35f, 0.4f, 1),
                engine::PlaceholderShape::Circle, "");
    auto& heart =
        AddImage(frame, "Heart", "LivesBigHeart", Anchors::At({0.5f, 1}, {150, 150}, {0, -110}));
    auto& lives = AddText(heart.gameObject(), "LiveLb", "5", 60);
    AddPop(lives.gameObject());
    dialog.liveLb = RefTo(lives);
    auto& time = AddText(frame, "TimeLb", "Full Lives", 38, Anchors::Top(60, 280));
    AddPop(time.gameObject());
    dialog.timeLb = RefTo(time);

    // Copied into the callbacks below, since this local is gone once the function returns. A click
    // that finds the reference empty does nothing.
    engine::Ref<::UIMoreLive> self = RefTo(dialog);
    auto& refill = AddFootButton(
        frame, "Refill", "Refill", 300, 0,
        [self] {
            if (self) self->OnClickRefill();
        },
        kGoButton, 150);
    auto& cost =
        AddText(refill.gameObject(), "Cost", "9", 30, Anchors::At({1, 0.5f}, {60, 60}, {-10, 0}),
                engine::TextAnchor::MiddleRight, kDialogGold);
    dialog.refillCost = RefTo(cost);
    dialog.btnRefill = RefTo(refill);
    // Same width, offset and height as Refill, so the two buttons cover the same spot; the dialog
    // keeps a reference to both.
    dialog.btnSendLive = RefTo(AddFootButton(
        frame, "SendLife", "Send a life", 300, 0,
        [self] {
            if (self) self->OnClickSendLife();
        },
        kPlainButton, 150));
    AddFootButton(
        frame, "Home", "Home", 240, 0,
        [self] {
            if (self) self->OnGoHome();
        },
        kBackButton, 30);
}

}  // namespace assets::popups
