/*
 * Builds a pattern's machines from its record and switches them together. Init leaves everything
 * stopped until StartAllMachine, and when the inherited clock runs out the pattern re-arms its
 * machines and asks the container for the next one.
 */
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
    // The ids are copied because Track may append to data->machines while LoadMachines is walking
    // its list.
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
    MachineHandler* machine = MakeMachine(machineController->machinePrf, id);
    if (!machine) return;
    // Set before Init, which needs the container's marker prefab when it makes editor markers.
    if (!machine->controller) machine->controller = machineController;
    machine->Init(std::make_shared<MachineData>(id), this);
    Track(*machine, id);
}

void PatternController::StartAllMachine(bool next) {
    for (const auto& m : machines)
        if (m) m->Play();
    isRun = true;
    time = 0;
    nextMachine = next;
}

// Re-arms each machine through Reset, which also allows a position pattern to fire again;
// ResetAllMachine only stops them and zeroes their clocks.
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

// Unlike StartAllMachine, leaves the pattern's clock alone, so live time continues from where the
// pause held it.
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

void PatternController::Remove() {
    if (machineController) machineController->RemovePattern(this);
}

void PatternController::OnLiveTimeOver() {
    StopAllMachine();
    if (machineController) machineController->ShotNextPattern();
}
