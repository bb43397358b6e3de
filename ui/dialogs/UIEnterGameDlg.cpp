/*
 * Prepares a game in the chosen mode and launches it. Show turns the mode into a level, and that
 * level then decides the mission and which boosters fill the slots, so it has to be set first.
 * OnPlay only marks the intent and hides the dialog; the scene load waits for Hidden, which tells
 * a launch from a plain close by the play flag. The mode is static state that outlives a showing
 * and is also copied to GamePlayManager.
 */
#include "ui/dialogs/UIEnterGameDlg.h"

#include <string>

#include "app/Utils.h"
#include "app/ZQSceneManager.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/RandomGenerator.h"
#include "online/services/AnalyticsManager.h"
#include "play/GamePlayManager.h"
#include "ui/PopupParams.h"
#include "ui/dialogs/BoosterItem.h"
#include "ui/dialogs/UIMissionRequire.h"
#include "ui/hud/HudSound.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialController.h"

namespace {

// Null both when the table is not loaded and when it has no such level; the caller handles the two
// alike.
const ConfigLevelRecord* LevelRecord(int level) {
    return ZQConfigManager::configLevel ? ZQConfigManager::configLevel->GetLeveByID(level)
                                        : nullptr;
}

}  // namespace

std::string UIEnterGameDlg::ObjectiveText(GameMode mode) {
    // Opens a green colour tag that every case below has to close before it opens its own.
    const std::string get = "<color=#00ff00>\u221A Get score by slice the bottle";
    switch (mode) {
        case GameMode::Classic:
            return get + "</color>.\n <color=#ff0000>! Dont slice bomb or miss bottle</color>";
        case GameMode::Zen:
            return get + ".</color>\n <color=#ffff00>! No Bomb!</color>";
        case GameMode::Arcade:
            return get + "</color>.\n <color=#ffff00>! 1:30 Time limit to beat score</color>";
    }
    return {};
}

// Classic and Arcade always play one fixed level, and Zen draws one. The player's reached level
// plays no part, so booster unlocks in this dialog follow the mode's level.
void UIEnterGameDlg::SetLevelGameMode(GameMode mode) {
    switch (mode) {
        case GameMode::Classic:
            level = 8;
            break;
        case GameMode::Zen: {
            // A new generator each pick: clock-seeded, or from --seed so a seeded run repeats.
            engine::RandomGenerator generator;
            level = generator.Next(1, 4);
            break;
        }
        case GameMode::Arcade:
            level = 30;
            break;
    }
}

// Works in two passes: every slot is emptied first, then the unlocked boosters are packed into the
// slots from the left in enum order. The result lists only buttons that carry a BoosterItem, so
// its indexes need not match the slots.
std::vector<engine::Ref<BoosterItem>> UIEnterGameDlg::FillBoosterSlots(
    UIPopup& owner, const std::vector<engine::Ref<engine::Image>>& slots, int level,
    const std::shared_ptr<const engine::Sprite>& empty,
    const std::shared_ptr<const engine::Sprite>& filled) {
    for (const auto& slot : slots) {
        if (!slot) continue;
        auto& t = slot->transform();
        // Runs backwards because detaching a child shifts the ones after it.
        for (int i = t.childCount() - 1; i >= 0; --i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            // Gone at once, so the new button is the slot's only child.
            child.transform().SetParent(nullptr, false);
            engine::Object::Destroy(&child);
        }
        slot->sprite = empty;
    }
    std::vector<engine::Ref<BoosterItem>> made;
    std::size_t j = 0;
    for (const auto& entry : engine::EnumEntries<Booster>()) {
        const auto booster = static_cast<Booster>(entry.value);
        const ConfigBoosterItem* record = ZQConfigManager::configBooster
                                              ? ZQConfigManager::configBooster->GetItem(booster)
                                              : nullptr;
        // A locked booster is skipped without using up a slot. At level 8, unlock levels 3, 9 and
        // 5 put the first booster in slot 0 and the third in slot 1.
        if (!record || record->unlockLevel > level) continue;
        // An unset slot ends the filling, even if later slots exist.
        if (j >= slots.size() || !slots[j]) break;
        engine::GameObject* button =
            Utils::LoadGameObject(&slots[j]->transform(), "Game/Booster/Booster" + entry.name);
        if (!button) continue;
        slots[j]->sprite = filled;
        button->SetActive(true);
        if (auto* item = button->GetComponent<BoosterItem>()) {
            item->Init(&owner, false);
            made.emplace_back(item);
        }
        // Reached only when a button was loaded, so a missing prefab leaves its slot for the next
        // booster.
        ++j;
    }
    return made;
}

void UIEnterGameDlg::Show() {
    play = false;
    if (const auto* mode = ParamOf<UIPopupName::UIEnterGame>(*this)) {
        gameMode = *mode;
    } else {
        // The lives refill opens the dialog with no mode: it keeps the last one chosen.
        engine::Log::Info("UIEnterGame without a mode: " + engine::EnumName(gameMode));
    }
    GamePlayManager::gameMode = gameMode;
    SetLevelGameMode(gameMode);
    if (lblStage) lblStage->text = engine::EnumName(gameMode);
    boosterItems = FillBoosterSlots(*this, gridBooster, level, unactiveBooster, boosterBG);
    for (auto& item : boosterItems) {
        if (!item || !UserData::instance || !UserData::instance->IsBoosterOnUse(item->type))
            continue;
        // Init has already marked the item as chosen, and a click on a chosen item would drop it.
        // Clearing the flag sends OnClick down the choosing path, which checks again that the
        // player owns one.
        item->isSelected = false;
        item->OnClick();
    }
    const ConfigLevelRecord* record = LevelRecord(level);
    if (missionRequire) {
        missionRequire->gameObject().SetActive(true);
        if (record)
            missionRequire->Init(record->scorePass, record->GetMisson());
        else
            engine::Log::Error("UIEnterGame: no level " + std::to_string(level) + " in the table");
    }
    if (lbObjective) lbObjective->text = ObjectiveText(gameMode);
}

void UIEnterGameDlg::ReShow() {
    UIPopup::ReShow();
    // Rebuilt so the counts are read afresh, for instance after a purchase. The level is kept, so
    // a Zen draw does not change on return.
    boosterItems = FillBoosterSlots(*this, gridBooster, level, unactiveBooster, boosterBG);
}

void UIEnterGameDlg::Shown() {
    isCompleted = true;
    Tutorial* tutorial = Tutorial::instance.get();
    // This tutorial belongs to players whose reached level is exactly 5, whatever level the chosen
    // mode plays.
    if (!tutorial || !UserData::instance || UserData::instance->level != 5) return;
    tutorial->Init(5);
    if (tutorial->HasLevel()) {
        if (tutorial->tutController) tutorial->tutController->InitCurentTut();
        tutorial->NextQueue();
    }
}

void UIEnterGameDlg::Hidden() {
    // The list is dropped on every close; Show and ReShow build it anew.
    boosterItems.clear();
    if (!play) return;
    play = false;
    // Fixed at launch, so the end-of-level dialog can ask which mode was really started.
    launchedMode = gameMode;
    if (auto manager = ZQSceneManager::Instance())
        manager->LoadSceneWithLoading("Scene_ActionPhase", engine::Value(level), 0.0f);
    AnalyticsManager::LogEvent(AnalyticEventID::start_game, AnalyticParam::name,
                               engine::EnumName(gameMode));
}

void UIEnterGameDlg::OnPlay() {
    // A second press while the dialog hides must not load twice.
    if (play) return;
    hud::PlaySound(SoundName::PressButton);
    play = true;
    UIPopupManager::Hide(
        UIPopupName::UIEnterGame, [] {}, true);
}

void UIEnterGameDlg::OnGoHome() {
    hud::PlaySound(SoundName::PressButton);
    UIPopupManager::Hide(
        UIPopupName::UIEnterGame, [] {}, true);
    ActiveCloseEvt();
}

void UIEnterGameDlg::ActiveCloseEvt() {
    // The chosen boosters are meant for the launch being abandoned, so they are dropped before the
    // close listeners run.
    if (UserData::instance && UserData::instance->onUseBooster)
        UserData::instance->onUseBooster->clear();
    closeEvt.Invoke();
}
