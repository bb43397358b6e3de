/*
 * Runs a level's machines and its rotation of patterns. InitPatterns loads the patterns,
 * StartAllMachine sets the level's own machines running and begins a hold, and HoldThenNextPattern
 * then starts the pattern at lastPatternShot and keeps it as curPattern. patternOnHold tells a
 * pause whether it fell within a hold or within a running pattern, and pauseDepth_ counts the
 * pauses in force, so EndPause knows what to resume and when. The random choices of bottle and
 * bottle effect are made here too, and both are narrowed while a frenzy runs.
 */
#include "play/machines/MachineContainer.h"

#include <string>

#include "app/Utils.h"
#include "app/ZQUtils.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "play/LevelPlayLinks.h"
#include "play/effects/ThrowEffect.h"
#include "play/machines/MachineHandler.h"
#include "play/machines/PatternController.h"

namespace {

bool FrenzyOn() {
    return ThrowEffect::Runs(EffectID::Frenzy);
}

}  // namespace

void MachineContainer::Awake() {
    machines.clear();
}

void MachineContainer::InitBottles(const std::vector<BottleData>& list) {
    bottles = list;
    totalRate = 0;
    for (const auto& b : bottles) {
        totalRate += b.rate;
        engine::Log::Warning(engine::EnumName(b.type));
    }
}

void MachineContainer::InitEffect(const std::vector<eBottleEffect>& list) {
    effects = list;
}

void MachineContainer::InitPatterns(const std::vector<std::vector<int>>& ptt) {
    // A replay in the same scene starts from this level's own patterns.
    StopAllRoutines();
    DestroyAllPattern();
    curPattern.reset();
    patternOnHold = false;
    // Pauses left from an earlier play would otherwise have to be ended before this level could
    // resume.
    pauseDepth_ = 0;
    lastPatternShot = 0;
    timeRun = 0;
    for (const auto& group : ptt) {
        // An empty group has no index to draw. Groups {4, 5} and {9} load either 4 or 5, and then
        // 9.
        if (group.empty()) continue;
        const int index = Utils::rand().Next(0, static_cast<int>(group.size()));
        LoadPattern(group[static_cast<std::size_t>(index)]);
    }
}

void MachineContainer::LoadPattern(int id) {
    auto& go = gameObject().world().CreateGameObject("pattern " + std::to_string(id),
                                                     container ? container.get() : &transform());
    go.transform().SetLocalPosition({0, 0, 0});
    go.transform().SetLocalRotation(engine::Quaternion::identity());
    go.transform().SetLocalScale({1, 1, 1});
    auto& pattern = go.AddComponent<PatternController>();
    pattern.Init(std::make_shared<PatternData>(id, false), this);
    patterns.emplace_back(&pattern);
}

void MachineContainer::LoadMachine(int id) {
    if (!machinePrf) {
        engine::Log::Error("MachineContainer has no machine template");
        return;
    }
    // Machines 99 and 101 go under the neon parent when there is one, so StartNeonEffect shows
    // them as it hides the rest.
    engine::Transform* parent = (id == 99 || id == 101) && machinesWhenNeon ? machinesWhenNeon.get()
                                : container                                 ? container.get()
                                                                            : &transform();
    MachineHandler* machine = ZQUtils::InstantiateObject(machinePrf, parent);
    if (!machine) return;
    machine->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    if (!machine->gameObject().activeSelf()) machine->gameObject().SetActive(true);
    machine->gameObject().SetName("Machine " + std::to_string(id));
    if (!machine->controller) machine->controller = this;
    machine->Init(std::make_shared<MachineData>(id), nullptr);
    machines.emplace_back(machine);
}

void MachineContainer::LoadMachines(const std::vector<int>& ids) {
    DestroyAllMachine();
    for (int id : ids) {
        engine::Log::Error(std::to_string(id));
        LoadMachine(id);
    }
    // The neon group stays off until StartNeonEffect swaps it with the container.
    if (machinesWhenNeon) machinesWhenNeon->gameObject().SetActive(false);
}

void MachineContainer::StartAllMachine() {
    // The level's own machines run at once, while the first pattern still waits out patternDelay.
    for (const auto& m : machines)
        if (m) m->isRun = true;
    pauseDepth_ = 0;
    StartRoutine("hold", HoldThenNextPattern());
}

void MachineContainer::ShotNextPattern() {
    StartRoutine("hold", HoldThenNextPattern());
}

engine::Routine MachineContainer::HoldThenNextPattern() {
    // A pause stops this routine during the wait and leaves the flag true. EndPause reads that and
    // starts the hold again with its full delay.
    patternOnHold = true;
    co_await engine::WaitForSeconds(patternDelay);
    if (patterns.empty()) co_return;
    // The list may have shrunk during the wait, so the index is brought back into range before
    // use.
    if (lastPatternShot >= static_cast<int>(patterns.size())) lastPatternShot = 0;
    if (PatternController* next = patterns[static_cast<std::size_t>(lastPatternShot)].get()) {
        next->StartAllMachine(true);
        curPattern = next;
    }
    engine::Log::Warning("Next Pattern nef");
    patternOnHold = false;
    // Moves on after each turn and wraps: with three patterns the index goes 0, 1, 2 and back to
    // 0.
    if (++lastPatternShot >= static_cast<int>(patterns.size())) lastPatternShot = 0;
}

void MachineContainer::PauseAllMachine() {
    engine::Log::Error("PAUSE ALL MACHINE");
    ++pauseDepth_;
    StopAllRoutines();
    // During a hold curPattern is the pattern that has already had its turn, or none, so there is
    // nothing to pause but the wait stopped above.
    if (!patternOnHold && curPattern) curPattern->PauseAllMachine();
}

// At depth 2 the count drops to 1 and the level stays held; at depth 1 it drops to 0 and the level
// resumes. At depth 0, as after ReleasePause gave back the last pause, the count stays at 0 and
// the level resumes as well.
void MachineContainer::EndPause() {
    // Pauses nest (a player's pause inside a frenzy): only the last end resumes the level.
    if (pauseDepth_ > 0 && --pauseDepth_ > 0) return;
    if (patternOnHold)
        StartRoutine("hold", HoldThenNextPattern());
    else if (curPattern)
        curPattern->EndPause();
}

// Stops the patterns but keeps them loaded and leaves lastPatternShot, so a later start goes on
// with the rotation from there.
void MachineContainer::ResetAllMachine() {
    StopAllRoutines();
    pauseDepth_ = 0;
    for (const auto& p : patterns)
        if (p) p->StopAllMachine();
}

// Needs a totalRate above 0, which RandomBottle checks before calling.
BottleType MachineContainer::BottleForDraw(int a, bool frenzy) const {
    float b = 0;
    for (const auto& entry : bottles) {
        // Bands lie end to end in list order. Rates 2, 3 and 5 sum to 10 and give upper ends of
        // 20, 50 and 100, so a draw of 50 takes the second entry and 51 the third.
        const float c = b + entry.rate * 100.0f / totalRate;
        if (b < static_cast<float>(a) && static_cast<float>(a) <= c) {
            if (!frenzy || BottleData::IsTavimorStyle(entry.type, true)) return entry.type;
        }
        b = c;
    }
    // A frenzy draw that hits an entry refused by the style test ends here too, so the refused
    // share goes to MeoXanh and is not spread over the other entries.
    return BottleType::MeoXanh;
}

BottleType MachineContainer::RandomBottle() {
    const int a = Utils::rand().Next(0, 100);
    if (bottles.empty() || !(totalRate > 0)) return BottleType::MeoXanh;
    return BottleForDraw(a, FrenzyOn());
}

eBottleEffect MachineContainer::RandomEffect() {
    if (effects.empty()) return eBottleEffect::none;
    const float rate = LevelPlayLinks::EffectsRate();
    // A negative rate switches bottle effects off, and during a frenzy bottles carry none.
    if (rate < 0 || FrenzyOn()) return eBottleEffect::none;
    const int r = Utils::rand().Next(0, 101);
    // r runs from 0 to 100, so a rate of 30 passes for r from 0 to 29 and a rate of 0 never
    // passes. The effect is then picked with equal chances from the list.
    if (!(rate > static_cast<float>(r))) return eBottleEffect::none;
    return effects[static_cast<std::size_t>(
        Utils::rand().Next(0, static_cast<int>(effects.size())))];
}

void MachineContainer::StartNeonEffect() {
    if (machinesWhenNeon) machinesWhenNeon->gameObject().SetActive(true);
    // Patterns are parented under the container as well, so they are switched off along with the
    // ordinary machines.
    if (container) container->gameObject().SetActive(false);
}

void MachineContainer::ShutdownNeonEffect() {
    if (machinesWhenNeon) machinesWhenNeon->gameObject().SetActive(false);
    if (container) container->gameObject().SetActive(true);
}

void MachineContainer::RemoveMachine(MachineHandler* machine) {
    for (auto it = machines.begin(); it != machines.end(); ++it) {
        if (it->get() != machine) continue;
        machines.erase(it);
        engine::Object::Destroy(&machine->gameObject());
        // The erase has invalidated the iterator, so the loop must not go on.
        return;
    }
}

void MachineContainer::RemovePattern(PatternController* ptt) {
    if (!ptt) return;
    std::erase_if(patterns, [ptt](const auto& p) { return p.get() == ptt; });
    // Otherwise a later pause or resume would still go to the removed pattern.
    if (curPattern.get() == ptt) curPattern.reset();
    gameObject().world().DestroyImmediate(ptt->gameObject());
}

void MachineContainer::DestroyAllMachine() {
    for (const auto& m : machines)
        if (m) gameObject().world().DestroyImmediate(m->gameObject());
    machines.clear();
}

void MachineContainer::DestroyAllPattern() {
    for (const auto& p : patterns) {
        if (!p) continue;
        p->DestroyAllMachine();
        gameObject().world().DestroyImmediate(p->gameObject());
    }
    patterns.clear();
    curPattern.reset();
}

std::vector<int> MachineContainer::GetMachinesId() const {
    std::vector<int> ids;
    for (const auto& m : machines)
        if (m && m->data) ids.push_back(m->data->id);
    return ids;
}
