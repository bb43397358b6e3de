/*
 * Fills the grid with the level's targets on Show, bounces them once the dialog is up, and closes
 * itself without a press. Shown starts Hiding, which ends in a Hide of this popup by a timer or by
 * the end of the tween, and Hidden then hands control to GamePlayManager. totalMission carries the
 * mission count from Show to Hiding, so Show has to run first.
 */
#include "ui/dialogs/UIMission.h"

#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "play/GamePlayManager.h"
#include "ui/PopupParams.h"
#include "ui/hud/UIRequireItem.h"
#include "ui/tutorial/Tutorial.h"

void UIMission::AddItem(const std::string& name, int count) {
    if (!prf || !grid) return;
    engine::GameObject* item = engine::Instantiate(*prf, &grid->transform());
    if (!item) return;
    item->SetActive(true);
    if (auto* widget = item->GetComponent<UIRequireItem>()) widget->Init(name, count);
}

void UIMission::Show() {
    if (grid) {
        grid->SetEnabled(true);
        auto& t = grid->transform();
        // Runs from the last child down, so a removal cannot shift the indexes still to be
        // visited.
        for (int i = t.childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(&t.GetChild(i)->gameObject());
    }
    totalMission = 0;
    const int* level = ParamOf<UIPopupName::UIMission>(*this);
    const ConfigLevelRecord* record = level && ZQConfigManager::configLevel
                                          ? ZQConfigManager::configLevel->GetLeveByID(*level)
                                          : nullptr;
    if (!record) {
        engine::Log::Warning("UIMission: no level record to show");
        return;
    }
    const auto missions = record->GetMisson();
    // The score row is not counted: a level with a score target and no missions leaves 0 here and
    // takes the plain one-second path in Hiding.
    totalMission = static_cast<int>(missions.size());
    if (record->scorePass > 0) AddItem("Score", record->scorePass);
    for (const MissionData& m : missions)
        AddItem(engine::EnumName(m.target), m.total);
}

void UIMission::Shown() {
    StartRoutine(Hiding());
    if (Tutorial::instance) Tutorial::instance->Init(0);
}

engine::Routine UIMission::Hiding() {
    // The layout is switched off before the bounce so that it does not write the positions the
    // tween moves; Show switches it on again for the next set of items.
    if (grid) grid->SetEnabled(false);
    engine::Log::Warning("ON SHOWnnnnnn!!!!!!!!!!!!!!");
    if (totalMission <= 0 || !grid) {
        co_await engine::WaitForSeconds(1.0);
        UIPopupManager::Hide(UIPopupName::UIMission, nullptr, true);
        co_return;
    }
    auto& sequence = engine::Tweens::NewSequence();
    auto& t = grid->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        // Joined tweens run side by side: an item at y 40 rises to 50 and returns, 0.3 s each way.
        engine::Transform& child = *t.GetChild(i);
        sequence.Join(engine::Tweens::LocalMoveY(child, child.localPosition().y + 10, 0.3f)
                          .SetLoops(2, engine::LoopType::Yoyo)
                          .SetDelay(0.3f));
    }
    sequence.SetDelay(0.5f).OnComplete(
        [] { UIPopupManager::Hide(UIPopupName::UIMission, nullptr, true); });
}

void UIMission::Hidden() {
    GamePlayManager* controller = GamePlayManager::instance.get();
    if (!controller) return;
    // Play may have started already (a second after the scene came): start it once.
    if (!controller->IsRunning()) controller->StartGame();
    // Runs whether or not the level was already going, and after StartGame when it was not.
    controller->UseBooster();
}
