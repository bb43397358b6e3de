/*
 * Builds effect patterns from ids and runs them in one of two ways. StartFollowPattern starts the
 * pattern with a given id at once, while ShotNextPattern waits patternDelay and then starts the
 * one at lastPatternShot. A pattern whose live time is over calls back into ShotNextPattern, which
 * keeps the rotation going until StopAllMachine cancels the wait and stops the patterns. The
 * container also has its own machines and a weighted bottle draw that follows the same bands as
 * MachineContainer's.
 */
#include "play/machines/EffectContainer.h"

#include <algorithm>
#include <string>

#include "app/Utils.h"
#include "app/ZQUtils.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "play/effects/ThrowEffect.h"
#include "play/machines/EffectPatternController.h"
#include "play/machines/MachineContainer.h"
#include "play/machines/MachineHandler.h"

void EffectContainer::Awake() {
    // The patterns list is left alone here, since a FrenzyEffect that woke earlier may already
    // have filled it through InitPatterns.
    machines.clear();
    effectPattern.clear();
}

void EffectContainer::InitBottles(const std::vector<BottleData>& list) {
    bottles = list;
    // RandomBottle divides by this sum, so it has to be rebuilt whenever the list is replaced.
    totalRate = 0;
    for (const auto& b : bottles) {
        totalRate += b.rate;
        engine::Log::Error(engine::EnumName(b.type));
    }
}

// Adds to the patterns already loaded; the same id passed twice gives two controllers.
// DestroyAllPattern empties the list first where a fresh set is wanted.
void EffectContainer::InitPatterns(const std::vector<int>& ptt) {
    lastPatternShot = 0;
    timeRun = 0;
    for (int id : ptt)
        LoadPattern(id);
}

void EffectContainer::LoadPattern(int id) {
    auto& go = gameObject().world().CreateGameObject("EffectPattern " + std::to_string(id),
                                                     container ? container.get() : &transform());
    go.transform().SetLocalPosition({0, 0, 0});
    go.transform().SetLocalRotation(engine::Quaternion::identity());
    go.transform().SetLocalScale({1, 1, 1});
    auto& pattern = go.AddComponent<EffectPatternController>();
    // Init builds the pattern's machines at once from this container's machinePrf, so the template
    // must be set by then or the pattern stays without machines.
    pattern.Init(std::make_shared<PatternData>(id, true), this);
    patterns.emplace_back(&pattern);
}

void EffectContainer::LoadMachine(int id) {
    if (!machinePrf) return;
    MachineHandler* machine =
        ZQUtils::InstantiateObject(machinePrf, container ? container.get() : &transform());
    if (!machine) return;
    machine->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    if (!machine->gameObject().activeSelf()) machine->gameObject().SetActive(true);
    machine->gameObject().SetName("Machine " + std::to_string(id));
    // A controller that came with the template is kept; otherwise the machine gets the shared
    // machineController.
    if (!machine->controller) machine->controller = machineController;
    machine->Init(std::make_shared<MachineData>(id), nullptr);
    machines.emplace_back(machine);
}

void EffectContainer::LoadMachines(const std::vector<int>& ids) {
    DestroyAllMachine();
    for (int id : ids)
        LoadMachine(id);
}

void EffectContainer::StartAllMachine() {
    for (const auto& m : machines)
        if (m) m->Play();
    ShotNextPattern();
}

void EffectContainer::ShotNextPattern() {
    engine::Log::Error("ShotNextPattern");
    StartRoutine("hold", HoldThenNextPattern());
}

engine::Routine EffectContainer::HoldThenNextPattern() {
    // Stays true through the wait. A wait that is cut off never reaches the reset below, so
    // StopAllMachine clears the flag itself.
    patternOnHold = true;
    co_await engine::WaitForSeconds(patternDelay);
    if (patterns.empty()) co_return;
    // Patterns may be removed during the wait. With the index at 2 and three patterns cut to two,
    // 2 is past the end and the rotation starts again at 0.
    if (lastPatternShot >= static_cast<int>(patterns.size())) lastPatternShot = 0;
    if (EffectPatternController* next = patterns[static_cast<std::size_t>(lastPatternShot)].get())
        next->StartAllMachine(true);
    patternOnHold = false;
    if (++lastPatternShot >= static_cast<int>(patterns.size())) lastPatternShot = 0;
}

void EffectContainer::StartFollowPattern(int idPattern) {
    // Ends a pending hold and the pattern now firing, so the chosen one runs alone. An id that
    // matches no loaded pattern therefore leaves the patterns stopped.
    StopAllMachine();
    for (const auto& p : patterns) {
        if (p && p->data && p->data->id == idPattern) {
            p->StartAllMachine(true);
            return;
        }
    }
}

void EffectContainer::StopAllMachine() {
    StopAllRoutines();
    patternOnHold = false;
    // Reaches the patterns' machines; those in this container's own machines list are handled by
    // ResetAllMachine.
    for (const auto& p : patterns)
        if (p) p->StopAllMachine();
}

void EffectContainer::ResetAllMachine() {
    for (const auto& m : machines)
        if (m) m->Reset();
}

void EffectContainer::RemovePattern(EffectPatternController* ptt) {
    if (!ptt) return;
    // Taken off the list before it is destroyed, so the rotation cannot pick it again.
    std::erase_if(patterns, [ptt](const auto& p) { return p.get() == ptt; });
    engine::Object::Destroy(&ptt->gameObject());
}

void EffectContainer::DestroyAllMachine() {
    for (const auto& m : machines)
        if (m) engine::Object::Destroy(&m->gameObject());
    machines.clear();
}

void EffectContainer::DestroyAllPattern() {
    for (const auto& p : patterns) {
        if (!p) continue;
        p->DestroyAllMachine();
        engine::Object::Destroy(&p->gameObject());
    }
    patterns.clear();
}

BottleType EffectContainer::RandomBottle() {
    const int a = Utils::rand().Next(0, 100);
    // Guards the division below; the negated test also turns away a sum that is not a number.
    if (bottles.empty() || !(totalRate > 0)) return BottleType::MeoXanh;
    // A machine the frenzy starts may fire in the frenzy's first frame: cats only there too.
    const bool frenzy = ThrowEffect::Runs(EffectID::Frenzy);
    float b = 0;
    for (const auto& entry : bottles) {
        // Each entry owns a band of the 0 to 100 scale as wide as its share, open below and closed
        // above. Rates 1 and 3 give the bands up to 25 and up to 100, so a draw of 25 takes the
        // first entry and 26 the second.
        const float c = b + entry.rate * 100.0f / totalRate;
        if (b < static_cast<float>(a) && static_cast<float>(a) <= c &&
            (!frenzy || BottleData::IsTavimorStyle(entry.type, true)))
            return entry.type;
        b = c;
    }
    // Also the result when a frenzy rejects the entry whose band was hit, because no later band
    // contains the same draw.
    return BottleType::MeoXanh;
}

// Notes ids in effectPattern without repeats; no controller is created for them here.
void EffectContainer::AddPattern(const std::vector<int>& ptt) {
    for (int id : ptt) {
        if (std::find(effectPattern.begin(), effectPattern.end(), id) != effectPattern.end())
            continue;
        effectPattern.push_back(id);
        engine::Log::Error("Taoooooooooooooo dc addddd o day");
    }
    engine::Log::Error("<color=blue>" + std::to_string(effectPattern.size()) + "</color>");
}

void EffectContainer::AddPattern(int pattern) {
    if (std::find(effectPattern.begin(), effectPattern.end(), pattern) == effectPattern.end())
        effectPattern.push_back(pattern);
}

EffectData::EffectData(int id) {
    auto& table = ZQConfigManager::configEffect;
    if (!table) ZQConfigManager::LoadFileConfig(table, {"Config/ConfigEffect"});
    const ConfigEffectRecord* r = table ? table->GetLeveByID(id) : nullptr;
    // Without a table or a matching row the members keep their defaults.
    if (!r) return;
    ID = r->ID;
    NameEffect = r->NameEffect;
    TimeEffect = r->TimeEffect;
    Value = r->Value;
}
