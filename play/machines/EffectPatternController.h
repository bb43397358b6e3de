#pragma once
// One effect pattern: the pattern controller's twin for the effect container. Stopping it
// cuts its machines' turns off.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "play/machines/MachinePattern.h"

class EffectContainer;

class EffectPatternController : public MachinePattern {
  public:
    engine::Ref<EffectContainer> effectContainer;

    void Init(std::shared_ptr<PatternData> data, EffectContainer* effectContainer);
    void LoadMachines(const std::vector<int>& ids);
    void LoadMachine(int id);
    void StartAllMachine(bool nextMachine);
    void StopAllMachine();
    void Remove();

    void Update() override;
    void OnLiveTimeOver() override;
};
