#include "play/machines/EffectPatternController.h"

#include <algorithm>
#include <string>

#include "app/ZQUtils.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "play/machines/EffectContainer.h"
#include "play/machines/MachineContainer.h"
#include "play/machines/MachineHandler.h"

void EffectPatternController::Init(std::shared_ptr<PatternData> d, EffectContainer* owner) {
    data = std::move(d);
    effectContainer = owner;
    DestroyAllMachine();
    if (data && !data->machines.empty()) LoadMachines(std::vector<int>(data->machines));
    isRun = false;
    time = 0;
}

void EffectPatternController::LoadMachines(const std::vector<int>& ids) {
    DestroyAllMachine();
    for (int id : ids)
        LoadMachine(id);
}

void EffectPatternController::LoadMachine(int id) {
    if (!effectContainer || !effectContainer->machinePrf) return;
    MachineHandler* machine = ZQUtils::InstantiateObject(effectContainer->machinePrf, &transform());
    if (!machine) return;
    machine->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    if (!machine->gameObject().activeSelf()) machine->gameObject().SetActive(true);
    machine->gameObject().SetName("Machine " + std::to_string(id));
    if (!machine->controller) machine->controller = effectContainer->machineController;
    machine->InitEffect(std::make_shared<MachineData>(id), this);
    machines.emplace_back(machine);
    if (data && std::find(data->machines.begin(), data->machines.end(), id) == data->machines.end())
        data->machines.push_back(id);
}

void EffectPatternController::StartAllMachine(bool next) {
    engine::Log::Error("Machines Effect " + std::to_string(machines.size()));
    for (const auto& m : machines)
        if (m) m->Play();
    isRun = true;
    time = 0;
    nextMachine = next;
}

void EffectPatternController::StopAllMachine() {
    StopAllRoutines();
    for (const auto& m : machines) {
        if (!m) continue;
        m->Reset();
        m->StopAllRoutines();
    }
    isRun = false;
}

void EffectPatternController::DestroyAllMachine() {
    for (const auto& m : machines)
        if (m) engine::Object::Destroy(&m->gameObject());
    machines.clear();
}

void EffectPatternController::AddMachineToData() {
    if (!data) return;
    data->machines.clear();
    for (const auto& m : machines)
        if (m && m->data) data->machines.push_back(m->data->id);
}

void EffectPatternController::RemoveMachine(MachineHandler* machine) {
    if (!machine) return;
    std::erase_if(machines, [machine](const auto& m) { return m.get() == machine; });
    if (data && machine->data) {
        auto it = std::find(data->machines.begin(), data->machines.end(), machine->data->id);
        if (it != data->machines.end()) data->machines.erase(it);
    }
    engine::Object::Destroy(&machine->gameObject());
}

void EffectPatternController::Remove() {
    if (effectContainer) effectContainer->RemovePattern(this);
}

void EffectPatternController::Update() {
    if (isRun && data) engine::Log::Warning("pattern Running: " + std::to_string(data->id));
    if (!isRun || !data || !(data->liveTime > 0) || !nextMachine) return;
    if (!(data->liveTime > time)) {
        isRun = false;
        StopAllMachine();
        if (effectContainer) effectContainer->ShotNextPattern();
    }
    time += engine::Time::deltaTime();
}
