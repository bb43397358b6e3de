/*
 * Re-arms machines by calling Init again with the data and pattern controller they already hold,
 * skipping those without data.
 */
#include "play/editor/MachineManager.h"

#include "play/machines/MachineHandler.h"
#include "play/machines/PatternController.h"

namespace {

void ReArm(const std::map<int, engine::Ref<MachineHandler>>& list) {
    for (const auto& [id, m] : list)
        if (m && m->data) m->Init(m->data, m->patternController.get());
}

}  // namespace

void MachineManager::StopAll() {
    ReArm(machineHandlerList);
}

void MachineManager::StopIsPlaying() {
    ReArm(isPlayingMachine);
}

// Replaces the playing set; ids that the registry lacks or holds empty are dropped, and a repeated
// id gives one entry.
void MachineManager::SetIsPlaying(const std::vector<int>& list) {
    isPlayingMachine.clear();
    for (int id : list) {
        auto it = machineHandlerList.find(id);
        if (it == machineHandlerList.end() || !it->second) continue;
        isPlayingMachine[id] = it->second;
        it->second->isRun = true;
    }
}
