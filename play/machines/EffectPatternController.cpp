/*
 * Runs the machines of one effect pattern on behalf of its EffectContainer. Init stores the
 * pattern data and builds the machines, StartAllMachine sets them firing and restarts the
 * pattern's clock, and OnLiveTimeOver stops them and asks the container for the next pattern. The
 * container supplies the machine template and the controller, so a pattern without an owner loads
 * nothing.
 */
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
    // Needed here as well as in LoadMachines, since data without machines skips that call and old
    // machines would stay.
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
    MachineHandler* machine = MakeMachine(effectContainer->machinePrf, id);
    if (!machine) return;
    if (!machine->controller) machine->controller = effectContainer->machineController;
    machine->InitEffect(std::make_shared<MachineData>(id), this);
    Track(*machine, id);
}

void EffectPatternController::StartAllMachine(bool next) {
    engine::Log::Error("Machines Effect" + std::to_string(machines.size()));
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
        // Reset is followed by stopping the machine's routines, so a turn in progress does not go
        // on.
        m->StopAllRoutines();
    }
    isRun = false;
}

void EffectPatternController::Remove() {
    if (effectContainer) effectContainer->RemovePattern(this);
}

void EffectPatternController::Update() {
    if (isRun && data) engine::Log::Warning("pattern Running: " + std::to_string(data->id));
    MachinePattern::Update();
}

void EffectPatternController::OnLiveTimeOver() {
    // Stopped first, so these machines are silent during the container's hold before the next
    // pattern.
    StopAllMachine();
    if (effectContainer) effectContainer->ShotNextPattern();
}
