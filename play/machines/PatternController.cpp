#include "play/machines/PatternController.h"

#include <algorithm>
#include <string>

#include "app/ZQUtils.h"
#include "engine/time/Time.h"
#include "play/machines/MachineContainer.h"
#include "play/machines/MachineHandler.h"

void PatternController::Init(std::shared_ptr<PatternData> d, MachineContainer* container) {
    data = std::move(d);
    machineController = container;
    DestroyAllMachine();
    if (data && !data->machines.empty()) LoadMachines(std::vector<int>(data->machines));
    isRun = false;
    time = 0;
}

void PatternController::LoadMachines(const std::vector<int>& ids) {
    DestroyAllMachine();
    for (int id : ids)
        LoadMachine(id);
    if (machineController && machineController->machinesWhenNeon)
        machineController->machinesWhenNeon->gameObject().SetActive(false);
}

void PatternController::LoadMachine(int id) {
    if (!machineController || !machineController->machinePrf) return;
    MachineHandler* machine =
        ZQUtils::InstantiateObject(machineController->machinePrf, &transform());
    if (!machine) return;
    machine->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    if (!machine->gameObject().activeSelf()) machine->gameObject().SetActive(true);
    machine->gameObject().SetName("Machine " + std::to_string(id));
    if (!machine->controller) machine->controller = machineController;
    machine->Init(std::make_shared<MachineData>(id), this);
    machines.emplace_back(machine);
    if (data && std::find(data->machines.begin(), data->machines.end(), id) == data->machines.end())
        data->machines.push_back(id);
}

void PatternController::StartAllMachine(bool next) {
    for (const auto& m : machines)
        if (m) m->Play();
    isRun = true;
    time = 0;
    nextMachine = next;
}

void PatternController::StopAllMachine() {
    for (const auto& m : machines)
        if (m) m->Reset();
    isRun = false;
}

void PatternController::PauseAllMachine() {
    for (const auto& m : machines)
        if (m) m->Pause();
    isRun = false;
}

void PatternController::EndPause() {
    for (const auto& m : machines)
        if (m) m->Play();
    isRun = true;
}

void PatternController::ResetAllMachine() {
    for (const auto& m : machines)
        if (m) m->Stop();
    isRun = false;
}

void PatternController::DestroyAllMachine() {
    for (const auto& m : machines)
        if (m) engine::Object::Destroy(&m->gameObject());
    machines.clear();
}

void PatternController::AddMachineToData() {
    if (!data) return;
    data->machines.clear();
    for (const auto& m : machines)
        if (m && m->data) data->machines.push_back(m->data->id);
}

void PatternController::RemoveMachine(MachineHandler* machine) {
    if (!machine) return;
    std::erase_if(machines, [machine](const auto& m) { return m.get() == machine; });
    if (data && machine->data) {
        auto it = std::find(data->machines.begin(), data->machines.end(), machine->data->id);
        if (it != data->machines.end()) data->machines.erase(it);
    }
    engine::Object::Destroy(&machine->gameObject());
}

void PatternController::Remove() {
    if (machineController) machineController->RemovePattern(this);
}

void PatternController::Update() {
    if (!isRun || !data || !(data->liveTime > 0) || !nextMachine) return;
    if (!(data->liveTime > time)) {
        isRun = false;
        StopAllMachine();
        if (machineController) machineController->ShotNextPattern();
    }
    time += engine::Time::deltaTime();
}
