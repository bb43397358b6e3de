/*
 * Keeps a pattern's live machines and the ids in its record in step, and runs the clock that ends
 * the pattern. Subclasses create a machine with MakeMachine, arm it, then list it with Track;
 * RemoveMachine undoes the listing and destroys the object.
 */
#include "play/machines/MachinePattern.h"

#include <algorithm>
#include <string>

#include "app/ZQUtils.h"
#include "engine/time/Time.h"
#include "play/machines/MachineHandler.h"

void MachinePattern::DestroyAllMachine() {
    for (const auto& m : machines)
        if (m) engine::Object::Destroy(&m->gameObject());
    machines.clear();
}

// Rebuilds the record's ids from the live machines, in their order; machines without data are left
// out.
void MachinePattern::AddMachineToData() {
    if (!data) return;
    data->machines.clear();
    for (const auto& m : machines)
        if (m && m->data) data->machines.push_back(m->data->id);
}

void MachinePattern::RemoveMachine(MachineHandler* machine) {
    if (!machine) return;
    std::erase_if(machines, [machine](const auto& m) { return m.get() == machine; });
    if (data && machine->data) {
        auto it = std::find(data->machines.begin(), data->machines.end(), machine->data->id);
        if (it != data->machines.end()) data->machines.erase(it);
    }
    engine::Object::Destroy(&machine->gameObject());
}

MachineHandler* MachinePattern::MakeMachine(const engine::Ref<MachineHandler>& prefab, int id) {
    MachineHandler* machine = ZQUtils::InstantiateObject(prefab, &transform());
    if (!machine) return nullptr;
    machine->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    if (!machine->gameObject().activeSelf()) machine->gameObject().SetActive(true);
    machine->gameObject().SetName("Machine " + std::to_string(id));
    return machine;
}

void MachinePattern::Track(MachineHandler& machine, int id) {
    machines.emplace_back(&machine);
    // Machines loaded from the record already have their id in it, so the check keeps loading from
    // listing them twice.
    if (data && std::find(data->machines.begin(), data->machines.end(), id) == data->machines.end())
        data->machines.push_back(id);
}

void MachinePattern::Update() {
    if (!isRun || !data || !(data->liveTime > 0) || !nextMachine) return;
    // Tested before the clock advances, so a liveTime of 5 ends on the first update that begins at
    // 5 or later. isRun is cleared first, so the handover is not repeated next frame.
    if (!(data->liveTime > time)) {
        isRun = false;
        OnLiveTimeOver();
    }
    time += engine::Time::deltaTime();
}
