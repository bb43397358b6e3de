#pragma once
// A registry of machines by id for the level editor: run a chosen set, re-arm them.
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

class MachineHandler;

class MachineManager {
  public:
    static constexpr std::string_view MACHINE_PATH = "Game/Machine/";
    std::map<int, engine::Ref<MachineHandler>> machineHandlerList;
    std::map<int, engine::Ref<MachineHandler>> isPlayingMachine;

    void LoadAllMachine() {}
    void Pause() {}
    void EndPause() {}
    void StopAll();
    void StopIsPlaying();
    void ClearIsPlaying() { isPlayingMachine.clear(); }
    void SetIsPlaying(const std::vector<int>& list);
};
