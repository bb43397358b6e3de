/*
 * Builds the gift popup with a frame of its own rather than the shared dialog pieces. The
 * component on the root gets the two booster sprites, the card template, the row for the cards,
 * and the effects on the title, the description and the button. The row is empty when built, and
 * Collect calls the component's OnClickExit.
 */
#include "assets/builders/Builders.h"
#include "assets/popups/Popups.h"
#include "assets/templates/UiPartTemplates.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/popups/UIGift.h"
#include "ui/popups/UIPopupEffect.h"
#include "ui/tween/JellyEffect.h"
#include "ui/tween/MyTweenScale.h"
#include "assets/builders/Palette.h"

namespace assets::popups {

namespace {
// The same values as kDialogFrame in DialogParts.h, so a change to one must be made to both for
// the gift to match the other dialogs.
constexpr engine::Color kFrame{0.13f, 0.16f, 0.32f, 1};
}  // namespace

// The level gift: a title, a row of booster cards, the booster's description and a button
// that collects it. The cards come from the parameter.
void UIGift(engine::GameObject& root) {
    PlaceRect(root);
    auto& gift = root.AddComponent<::UIGift>();
    gift.dialogName = UIPopupName::UIGift;
    gift.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    gift.shield = engine::SpriteLibrary::Get("BombShield");
    gift.lightning = engine::SpriteLibrary::Get("Lightning");

    auto& frame = AddRoundedPanel(root, "Frame", kFrame, Anchors::Center({480, 640}));
    auto& title = AddText(frame.gameObject(), "Title", "Congratulations!", 44, Anchors::Top(80, 24),
                          engine::TextAnchor::MiddleCenter, kGold);
    auto& grow = title.gameObject().AddComponent<MyTweenScale>();
    grow.from = 0;
    grow.to = 1;
    grow.duration = 0.3f;
    // congrateText refers to the tween on the title, not to its label.
    gift.congrateText = RefTo(grow);

    auto& row = AddUiNode(frame.gameObject(), "Cards", Anchors::Center({420, 240}, {0, 70}));
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 20;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    gift.group = RefTo(layout);

    // The card template stays hidden under the popup; the row gets copies of it.
    if (auto* card = AddFromTemplate(kGiftCard, &root, "CardTemplate")) {
        // The template must have a GiftCard on its top object, as the result is dereferenced
        // directly.
        gift.card = RefTo(*card->GetComponent<GiftCard>());
        card->SetActive(false);
    }

    // The description covers 140 to 250 above the frame's foot, between the button, which ends at
    // 40 + 96 = 136, and the cards, which begin at 320 + 70 - 120 = 270.
    auto& description = AddText(frame.gameObject(), "Description", "", 28,
                                Anchors::At({0.5f, 0}, {420, 110}, {0, 140}));
    gift.description = RefTo(description);
    auto& wobble = description.gameObject().AddComponent<JellyEffect>();
    wobble.effectCount = 3;
    gift.descriptionText = RefTo(wobble);

    // The click handler outlives this function, so it holds its own Ref and tests it before the
    // call.
    engine::Ref<::UIGift> popup = RefTo(gift);
    auto& button = AddButton(
        frame.gameObject(), "Collect", "Collect", Anchors::At({0.5f, 0}, {260, 96}, {0, 40}),
        [popup] {
            if (popup) popup->OnClickExit();
        },
        engine::Color(0.2f, 0.7f, 0.3f, 1));
    auto& jelly = button.gameObject().AddComponent<JellyEffect>();
    jelly.effectCount = 2;
    gift.button = RefTo(jelly);
}

}  // namespace assets::popups
