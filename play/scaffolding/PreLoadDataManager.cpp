/*
 * Gives each configured level step an empty bottle list and an empty effect map when the component
 * starts, then runs a two-second wait that shows only in the collecting flag. WaitStartGame is a
 * separate routine that Start does not launch.
 */
#include "play/scaffolding/PreLoadDataManager.h"

#include "data/ConfigLevelStep.h"
#include "play/GamePlayManager.h"

void PreLoadDataManager::Start() {
    canShotByOtherBottle.clear();
    canAttachEffectBottle.clear();
    // Without a level controller there are no steps: the tables stay empty.
    static const std::vector<ConfigLevelStepRecord> kNoSteps;
    const GamePlayManager* gpm = GamePlayManager::instance.get();
    PreLoadData(gpm ? gpm->stepList : kNoSteps, canShotByOtherBottle, canAttachEffectBottle);
}

void PreLoadDataManager::PreLoadData(const std::vector<ConfigLevelStepRecord>& stepList,
                                     BottleTable& randomDic, EffectTable& effectDic) {
    collectEffect.clear();
    collectBottle.clear();
    collectInBottle.clear();
    for (const ConfigLevelStepRecord& step : stepList) {
        // Assigning replaces any earlier entry, so a repeated step Id still ends up with one empty
        // entry.
        randomDic[step.Id] = {};
        effectDic[step.Id] = {};
    }
    StartRoutine(Collect());
}

engine::Routine PreLoadDataManager::Collect() {
    collecting = true;
    co_await engine::WaitForSeconds(2);
    collecting = false;
}

engine::Routine PreLoadDataManager::WaitStartGame() {
    co_await engine::WaitForSeconds(1.5);
    // The manager is looked up after the wait, so one that has gone by then is simply skipped.
    if (GamePlayManager* gpm = GamePlayManager::instance.get()) gpm->StartGame();
}
