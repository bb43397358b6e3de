#pragma once
// One effect pattern: the pattern controller's twin for the effect container. Stopping it
// cuts its machines' turns off.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "play/machines/PatternData.h"

class EffectContainer;
class MachineHandler;

class EffectPatternController : public engine::Behaviour {
  public:
    std::shared_ptr<PatternData> data;
    engine::Ref<EffectContainer> effectContainer;
    std::vector<engine::Ref<MachineHandler>> machines;
    int idToLoad = 0;
    float time = 0;
    float nextPatternTime = 0;
    bool isRun = false;
    bool nextMachine = true;

    void Init(std::shared_ptr<PatternData> data, EffectContainer* effectContainer);
    void LoadMachines(const std::vector<int>& ids);
    void LoadMachine(int id);
    void StartAllMachine(bool nextMachine);
    void StopAllMachine();
    void DestroyAllMachine();
    void AddMachineToData();
    void RemoveMachine(MachineHandler* machine);
    void Remove();

    void Update() override;
};
