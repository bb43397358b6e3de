/*
 * Runs a timed effect in which a chosen effect pattern fires through an EffectContainer while the
 * overlay shows. Awake collects the pattern ids and registers the hooks, StartEffect picks
 * currentPattern, and the ImplementEffect routine carries a run from start to end. pausedLevel_
 * remembers whether this run holds a pause on the level's MachineContainer, so that a run gives
 * back just the pause it took. InitMachineEffect reuses the same run with empty hooks and a single
 * pattern id taken from Value, so the level's machines keep firing beside it.
 */
#include "play/effects/FrenzyEffect.h"

#include <algorithm>
#include <cmath>

#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "play/LevelPlayLinks.h"
#include "play/machines/EffectContainer.h"
#include "play/machines/MachineContainer.h"
#include "ui/hud/UIFrenzyEffect.h"

FrenzyEffect::FrenzyEffect() {
    effectID = EffectID::Frenzy;
}

void FrenzyEffect::Awake() {
    isRunning = false;
    useful = eUseful::Useful;
    effectID = EffectID::Frenzy;
    effectPattern.clear();
    auto& table = ZQConfigManager::configEffectPattern;
    // The table is shared and loaded by the first user that finds it missing. It is tested again
    // below because the load may leave it unset, and then no pattern id is collected.
    if (!table) ZQConfigManager::LoadFileConfig(table, {"Config/ConfigEffectPattern"});
    if (table)
        for (const auto& r : table->Records())
            if (std::find(effectPattern.begin(), effectPattern.end(), r.id) == effectPattern.end())
                effectPattern.push_back(r.id);
    engine::Log::Info("EffectPattern " + std::to_string(effectPattern.size()));
    if (effectController) effectController->InitPatterns(effectPattern);
    AddListener(
        [this] {
            // A frenzy whose useful flag is not Useful leaves the level's machines firing.
            if (isRunning || useful != eUseful::Useful) return;
            if (MachineContainer* level = LevelPlayLinks::LevelMachines()) {
                engine::Log::Info("<color=blue>Tao da Pause tat ca</color>");
                level->PauseAllMachine();
                pausedLevel_ = true;
            }
        },
        nullptr,
        [this] {
            // Only what this run paused is resumed, and only while play runs.
            if (!pausedLevel_) return;
            // Cleared before the checks below, so the flag does not carry over into the next run
            // when play has already ended.
            pausedLevel_ = false;
            if (!PlayIsRunning() || useful != eUseful::Useful) return;
            if (MachineContainer* level = LevelPlayLinks::LevelMachines()) level->EndPause();
        });
}

void FrenzyEffect::StartEffect(EffectParam param) {
    if (std::holds_alternative<int>(param)) {
        // An id that is not in effectPattern leaves currentPattern as it was; indexPattern is read
        // only when the param holds no int. With ids {3, 7} and indexPattern 1, a throw without an
        // int picks 7.
        const int id = std::get<int>(param);
        if (std::find(effectPattern.begin(), effectPattern.end(), id) != effectPattern.end())
            currentPattern = id;
    } else if (indexPattern >= 0 && indexPattern < static_cast<int>(effectPattern.size())) {
        currentPattern = effectPattern[static_cast<std::size_t>(indexPattern)];
    }
    // A throw during a run changes currentPattern but does not switch the pattern already firing,
    // which ImplementEffect started.
    if (!isRunning) Effect::StartEffect(param);
}

void FrenzyEffect::ShowUI() {
    for (const auto& part : UI) {
        if (!part) continue;
        // Parts with a UIFrenzyEffect play their own show and hide; plain objects are just
        // switched on and off.
        if (auto* fx = part->GetComponent<UIFrenzyEffect>())
            fx->Play();
        else
            part->SetActive(true);
    }
}

void FrenzyEffect::StopUI(bool isLoop) {
    for (const auto& part : UI) {
        if (!part) continue;
        if (auto* fx = part->GetComponent<UIFrenzyEffect>())
            fx->Stop(isLoop);
        else
            part->SetActive(false);
    }
}

void FrenzyEffect::ReStartUI() {
    for (const auto& part : UI) {
        if (!part) continue;
        if (auto* fx = part->GetComponent<UIFrenzyEffect>())
            fx->Resart(duration);
        else
            part->SetActive(true);
    }
}

engine::Routine FrenzyEffect::ImplementEffect() {
    ShowUI();
    // Runs before isRunning is raised, because the pausing hook from Awake does nothing once that
    // flag is set. It also comes before the effect pattern starts, so the level is quiet by then.
    if (before) before();
    isRunning = true;
    if (effectController) effectController->StartFollowPattern(currentPattern);
    co_await CountDuration();
    // ThrowEffect::Runs counts an effect with time left as running, so this is zeroed before the
    // level resumes.
    duration = 0;
    // The extra machines stop before the closing hook lets the level's machines go on, so the two
    // sets do not fire together.
    if (effectController) effectController->StopAllMachine();
    isRunning = false;
    if (after) after();
    StopUI(true);
}

void FrenzyEffect::Interup() {
    if (effectController) effectController->StopAllMachine();
    // The level's machines are not resumed here, but this run's pause no longer holds them:
    // a continue after a bomb resumes them, time-up resets them.
    if (pausedLevel_)
        if (MachineContainer* level = LevelPlayLinks::LevelMachines()) level->ReleasePause();
    // Cleared before the base interrupt, so the closing hook would find nothing to resume if it
    // ran.
    pausedLevel_ = false;
    Effect::Interup();
    StopUI(false);
}

void FrenzyEffect::SetListFromValue() {
    // A Value of 0 means no pattern is given and keeps the list. Otherwise the fraction is
    // dropped, so 3.9 gives pattern 3, and the list holds that id alone.
    if (Value == 0) return;
    effectPattern.clear();
    effectPattern.push_back(static_cast<int>(std::trunc(Value)));
}

// ---- InitMachineEffect

InitMachineEffect::InitMachineEffect() {
    effectID = EffectID::InitMachine;
    useful = eUseful::Harmful;
}

void InitMachineEffect::Awake() {
    useful = eUseful::Harmful;
    effectID = EffectID::InitMachine;
    // The list has at most the one id from Value, so index 0 selects it when a throw names none.
    indexPattern = 0;
    isRunning = false;
    SetListFromValue();
    AddListener([] {}, nullptr, [] {});
}

void InitMachineEffect::Init(float Time, float value) {
    Effect::Init(Time, value);
    // The list is derived again after the base has taken the new value, so Awake and the effect
    // table may come in either order.
    SetListFromValue();
}

void InitMachineEffect::Interup() {
    if (effectController) effectController->StopAllMachine();
    FrenzyEffect::Interup();
}
