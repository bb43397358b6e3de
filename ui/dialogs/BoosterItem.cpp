/*
 * Keeps one booster button in step with the player's profile: the count comes from the inventory,
 * the chosen state from the boosters marked for use. Init reads both, OnClick changes the choice
 * and passes it to the profile, and Toggle redraws from the fields alone. The type has to be set
 * before Init, which looks both up by it.
 */
#include "ui/dialogs/BoosterItem.h"

#include <string>

#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "ui/PopupParams.h"
#include "ui/tutorial/Tutorial.h"

namespace {

int OwnedCount(Booster booster) {
    if (!UserData::instance) return 0;
    auto& inventory = UserData::instance->Inventory();
    auto it = inventory.find(engine::EnumName(booster));
    return it == inventory.end() ? 0 : it->second.m_Count;
}

}  // namespace

void BoosterItem::Init(UIPopup* parentDlg, bool justIcon) {
    isSelected = UserData::instance && UserData::instance->IsBoosterOnUse(type);
    if (parentDlg) parrentDialog = engine::Ref<UIPopup>(parentDlg);
    amount = OwnedCount(type);
    if (amountLbl) amountLbl->text = std::to_string(amount);
    Toggle();
    // The plain icon is stripped after Toggle, which would otherwise switch the check mark or the
    // amount back on.
    if (!justIcon) return;
    if (check) check->SetActive(false);
    if (amountG && amountG->transform().parent())
        amountG->transform().parent()->gameObject().SetActive(false);
    if (auto* button = GetComponent<engine::Button>()) button->SetEnabled(false);
}

void BoosterItem::Toggle() {
    if (check) check->SetActive(isSelected);
    if (amountG) amountG->SetActive(!isSelected);
    if (amountLbl) amountLbl->text = amount <= 0 ? "+" : std::to_string(amount);
}

void BoosterItem::AddAmount(Booster booster, int count) {
    if (UserData::instance) UserData::instance->AddItemAmount(booster, count);
}

void BoosterItem::OnClick() {
    if (!UserData::instance) return;
    UserData& user = *UserData::instance;
    if (isSelected) {
        isSelected = false;
        Toggle();
        user.RejectBooster(type);
        return;
    }
    // A chosen booster can still be dropped while this flag is set; a tap to choose one only moves
    // the tutorial on.
    if (Tutorial::instance && Tutorial::instance->isTrue) {
        Tutorial::instance->NextQueue();
        return;
    }
    if (amount <= 0) {
        ShowPopup<UIPopupName::UIBuyBooster>(type, true, false);
    } else if (user.HaveItem(engine::EnumName(type))) {
        user.AddBoosterToUse(type);
        isSelected = true;
    } else {
        engine::Log::Error("Cannot use booster");
    }
    Toggle();
}
