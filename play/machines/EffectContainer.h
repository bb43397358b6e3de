#pragma once
// The machine container's twin for effect patterns: the frenzy loads every effect pattern
// into it, starts the chosen one and stops everything at its end.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "records/BottleData.h"
#include "records/BottleType.h"

class MachineContainer;
class MachineHandler;
class EffectPatternController;

class EffectContainer : public engine::Behaviour {
  public:
    float patternDelay = 2;
    engine::Ref<MachineHandler> machinePrf;
    // The container whose bottle and effect choices its machines fire through.
    engine::Ref<MachineContainer> machineController;
    engine::Ref<engine::Transform> container;
    std::vector<int> effectPattern;
    std::vector<engine::Ref<MachineHandler>> machines;
    std::vector<engine::Ref<EffectPatternController>> patterns;
    engine::Ref<EffectPatternController> current;
    int patternId = 0;
    std::vector<eBottleEffect> effects;
    std::vector<BottleData> bottles;
    float totalRate = 0;
    float timeRun = 0;
    float nextShot = 0;
    int lastPatternShot = 0;
    bool patternOnHold = false;

    void InitBottles(const std::vector<BottleData>& bottles);
    // Loads every id of the list.
    void InitPatterns(const std::vector<int>& ptt);
    void LoadPattern(int id);
    void LoadMachines(const std::vector<int>& ids);
    void LoadMachine(int id);
    void StartAllMachine();
    void ShotNextPattern();
    void StartFollowPattern(int idPattern);
    void StopAllMachine();
    void ResetAllMachine();
    void RemovePattern(EffectPatternController* ptt);
    void DestroyAllMachine();
    void DestroyAllPattern();
    BottleType RandomBottle();
    void AddPattern(const std::vector<int>& ptt);
    void AddPattern(int pattern);

    void Awake() override;

  private:
    engine::Routine HoldThenNextPattern();
};

// A record of the effect table that nothing makes in play.
class EffectData {
  public:
    EffectData() = default;
    explicit EffectData(int ID);
    int ID = 0;
    std::string NameEffect = "Anonymous";
    float TimeEffect = 0;
    float Value = 0;
};
