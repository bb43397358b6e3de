#pragma once
// What a level pattern and an effect pattern share: their machines, the pattern record the
// machines are listed in, and the live-time clock that hands over to the next pattern.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "play/machines/PatternData.h"

class MachineHandler;

class MachinePattern : public engine::Behaviour {
  public:
    std::shared_ptr<PatternData> data;
    std::vector<engine::Ref<MachineHandler>> machines;
    int idToLoad = 0;
    float time = 0;
    float nextPatternTime = 0;
    bool isRun = false;
    bool nextMachine = true;

    void DestroyAllMachine();
    void AddMachineToData();
    void RemoveMachine(MachineHandler* machine);

  protected:
    // Makes a machine from `prefab` under this pattern, named by its id, and lists it.
    MachineHandler* MakeMachine(const engine::Ref<MachineHandler>& prefab, int id);
    void Track(MachineHandler& machine, int id);
    // Runs the live-time clock while the pattern runs; at its end the pattern stops and
    // OnLiveTimeOver hands over.
    void Update() override;
    virtual void OnLiveTimeOver() = 0;
};
