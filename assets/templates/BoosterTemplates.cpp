/*
 * Builds one button template for each Booster value and adds the two slot sprites. The template's
 * path, its picture and the enum member's name are tied together, so renaming a member changes
 * both. On a built button, a click goes to the BoosterItem on the same object, which also holds
 * references to the badge, the amount text and the check mark.
 */
#include "assets/templates/BoosterTemplates.h"

#include "assets/builders/Builders.h"
#include "assets/templates/UiPartTemplates.h"
#include "engine/scene/Resources.h"
#include "ui/dialogs/BoosterItem.h"

namespace assets {
namespace {

constexpr engine::Color kBadge{0.85f, 0.2f, 0.25f, 1};

// A square button with the booster's picture, its owned count on a badge at the top right,
// and a check mark over the picture while it is chosen.
void BoosterButton(engine::GameObject& root, Booster booster) {
    PlaceRect(root, Anchors::Center({120, 120}));
    auto& picture = root.AddComponent<engine::Image>();
    picture.SetSprite(engine::EnumName(booster));
    auto& button = root.AddComponent<engine::Button>();
    auto& item = root.AddComponent<BoosterItem>();
    item.type = booster;
    engine::Ref<BoosterItem> self = RefTo(item);
    // The listener holds a Ref and tests it, so a click that comes after the item is gone does
    // nothing.
    button.onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    auto& badgeHolder = AddUiNode(root, "Badge", Anchors::At({1, 1}, {52, 52}, {8, 8}));
    auto& badge = AddRoundedPanel(badgeHolder, "Count", kBadge);
    // Lets a tap on the badge through to the button beneath.
    badge.raycastTarget = false;
    item.amountG = RefTo(badge.gameObject());
    item.amountLbl = RefTo(AddText(badge.gameObject(), "Amount", "0", 30));
    auto& check = AddImage(root, "Check", "CheckMark", Anchors::At({0.5f, 0}, {52, 52}, {0, -10}));
    check.raycastTarget = false;
    item.check = RefTo(check.gameObject());
    check.gameObject().SetActive(false);
}

}  // namespace

std::string BoosterTemplatePath(Booster booster) {
    return std::string(kBoosterFolder) + engine::EnumName(booster);
}

// The builder copies the booster, since the loop's variables are gone once registration ends.
void RegisterBoosterTemplates() {
    AddUiSprite("BoosterSlot", {130, 130}, engine::Color(0.3f, 0.36f, 0.62f, 1),
                engine::PlaceholderShape::RoundedRect, "");
    AddUiSprite("BoosterSlotEmpty", {130, 130}, engine::Color(0.16f, 0.18f, 0.3f, 1),
                engine::PlaceholderShape::RoundedRect, "locked");
    for (const auto& entry : engine::EnumEntries<Booster>()) {
        const auto booster = static_cast<Booster>(entry.value);
        engine::Resources::RegisterTemplate(
            BoosterTemplatePath(booster),
            [booster](engine::GameObject& root) { BoosterButton(root, booster); });
    }
}

}  // namespace assets
