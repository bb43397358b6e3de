#pragma once
// One pattern of machines: makes them, starts, pauses, resumes and stops them, and hands
// over to the container's next pattern when its live time is over.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "play/machines/PatternData.h"

class MachineContainer;
class MachineHandler;

class PatternController : public engine::Behaviour {
  public:
    std::shared_ptr<PatternData> data;
    engine::Ref<MachineContainer> machineController;
    std::vector<engine::Ref<MachineHandler>> machines;
    int idToLoad = 0;
    float time = 0;
    float nextPatternTime = 0;
    bool isRun = false;
    bool debug = false;
    bool nextMachine = true;

    void Init(std::shared_ptr<PatternData> data, MachineContainer* machineController);
    void LoadMachines(const std::vector<int>& ids);
    void LoadMachine(int id);
    void StartAllMachine(bool nextMachine);
    void StopAllMachine();
    void PauseAllMachine();
    void EndPause();
    void ResetAllMachine();
    void DestroyAllMachine();
    void AddMachineToData();
    void RemoveMachine(MachineHandler* machine);
    void Remove();

    void Update() override;
};
