#pragma once
// One pattern of machines: makes them, starts, pauses, resumes and stops them, and hands
// over to the container's next pattern when its live time is over.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "play/machines/MachinePattern.h"

class MachineContainer;

class PatternController : public MachinePattern {
  public:
    engine::Ref<MachineContainer> machineController;
    bool debug = false;

    void Init(std::shared_ptr<PatternData> data, MachineContainer* machineController);
    void LoadMachines(const std::vector<int>& ids);
    void LoadMachine(int id);
    void StartAllMachine(bool nextMachine);
    void StopAllMachine();
    void PauseAllMachine();
    void EndPause();
    void ResetAllMachine();
    void Remove();

    void OnLiveTimeOver() override;
};
