/*
 * Builds a paid continue offer from the result of the lost level. Show reads the loss count and
 * whether a bomb ended the game, and from these derives the price, the text and the bonus
 * boosters. The boosters gather in bonusItem, which Yes hands to the result manager once the coins
 * are taken and the dialog has hidden. The price stays fixed from Show until the answer.
 */
#include "ui/dialogs/UIEndLose2.h"

#include <string>

#include "app/Utils.h"
#include "app/ZQSceneManager.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "play/ScoreManager.h"
#include "ui/UIPopupManager.h"
#include "ui/dialogs/BoosterItem.h"
#include "ui/dialogs/UIMissionLost.h"
#include "ui/hud/HudSound.h"

namespace {

// A booster without a record counts as locked. Without a profile the level is 0, so only records
// with an unlock level of 0 or below pass.
bool Unlocked(Booster booster) {
    const ConfigBoosterItem* record =
        ZQConfigManager::configBooster ? ZQConfigManager::configBooster->GetItem(booster) : nullptr;
    const int level = UserData::instance ? UserData::instance->level : 0;
    return record && level >= record->unlockLevel;
}

}  // namespace

void UIEndLose2::AddBonus(Booster booster) {
    if (bonusGrid)
        if (auto* icon = Utils::LoadGameObject(
                bonusGrid.get(), "Game/Booster/Booster" + engine::EnumName(booster))) {
            icon->SetActive(true);
            if (auto* item = icon->GetComponent<BoosterItem>()) item->Init(this, true);
        }
    // Outside the icon branch on purpose: a booster whose icon cannot be loaded is still granted
    // by the continue.
    bonusItem.push_back(booster);
}

void UIEndLose2::Show() {
    leaving_ = false;
    // Counting down keeps the remaining indexes valid even if a child leaves the list as it is
    // destroyed.
    if (bonusGrid)
        for (int i = bonusGrid->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(&bonusGrid->GetChild(i)->gameObject());
    bonusItem.clear();
    GamePlayManager* controller = GamePlayManager::instance.get();
    GameResultManager* result = controller ? controller->resultManager.get() : nullptr;
    const int n = result ? result->numLose : 0;
    const bool bomb = result && result->bombLose;
    hud::PlaySound(SoundName::endgame);
    // The first loss costs 1 * 3 + 6 = 9 coins, the second 12, the third 15.
    price = Price(n);
    if (priceTxt) priceTxt->text = std::to_string(price);
    const ConfigLevelRecord* record =
        controller && ZQConfigManager::configLevel
            ? ZQConfigManager::configLevel->GetLeveByID(controller->Level())
            : nullptr;
    if (missionRequire && record && result) {
        missionRequire->gameObject().SetActive(true);
        missionRequire->Init(ScoreManager::Instance().Score(), record->scorePass,
                             result->GetItemRequirePass());
    }
    if (liveNoti) {
        // A level without a record, or with live below 1, is treated as timed. A bomb loss
        // overrides both texts.
        const bool timed = !record || record->live < 1;
        liveNoti->text = bomb ? "Respam" : timed ? "Add 15s" : "Add 1Turn";
    }
    if (bonus) bonus->SetActive(n > 1);
    if (n < 2) return;
    const Booster first = bomb ? Booster::BombShield : Booster::Lightning;
    int count = 0;
    // The booster that suits the loss goes first: a shield after a bomb, lightning otherwise. If
    // it is locked, count stays 0 and the loop below fills its place.
    if (Unlocked(first)) {
        AddBonus(first);
        count = 1;
    }
    for (const auto& entry : engine::EnumEntries<Booster>()) {
        const auto booster = static_cast<Booster>(entry.value);
        // At most n - 1 boosters are offered: with three losses, the first choice and one more in
        // enum order, or two from the loop when the first is locked.
        if (count >= n - 1) break;
        if (booster == first || !Unlocked(booster)) continue;
        AddBonus(booster);
        ++count;
    }
    if (count < 1 && bonus) bonus->SetActive(false);
}

void UIEndLose2::OnYesClick() {
    hud::PlaySound(SoundName::PressButton);
    if (leaving_ || !UserData::instance) return;
    // The continue is paid in coins, the one currency the dialogs spend.
    if (!UserData::instance->SubCoin(price)) {
        engine::Log::Info("UIEndLose2: not enough coins to continue");
        return;
    }
    UserData::SaveData();
    leaving_ = true;
    engine::Ref<GamePlayManager> controller = GamePlayManager::instance;
    // Copied because the callback runs after the hide, when this dialog's own list may have been
    // cleared by a new Show.
    const std::vector<Booster> bonusBoosters = bonusItem;
    UIPopupManager::Hide(
        UIPopupName::UIEndLose2,
        [controller, bonusBoosters] {
            if (controller && controller->resultManager)
                controller->resultManager->ContinueGame(bonusBoosters);
        },
        true);
}

void UIEndLose2::OnNoClick() {
    hud::PlaySound(SoundName::PressButton);
    if (leaving_) return;
    if (!UserData::instance || !UserData::instance->HaveStamina()) {
        leaving_ = true;
        engine::Time::SetTimeScale(1);
        if (auto manager = ZQSceneManager::Instance())
            manager->LoadSceneWithLoading("Scene_MainMenu", {}, 0.0f);
        return;
    }
    // leaving_ stays unset here, so the offer still answers taps if the player comes back to it.
    UIPopupManager::Show(UIPopupName::UIRetry, {}, true, false);
}
