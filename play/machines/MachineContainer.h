#pragma once
// Holds a level's machines and patterns: arms them from the level record, rotates the
// patterns with a hold between two, pauses, resumes and resets them, and owns the weighted
// bottle choice and the bottle-effect choice every machine fires through.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "records/BottleData.h"
#include "records/BottleType.h"

class MachineHandler;
class PatternController;

class MachineContainer : public engine::Behaviour {
  public:
    float patternDelay = 2;
    engine::Ref<MachineHandler> machinePrf;
    engine::Ref<engine::GameObject> posPrf;
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Transform> machinesWhenNeon;
    std::vector<engine::Ref<MachineHandler>> machines;
    std::vector<engine::Ref<PatternController>> patterns;
    engine::Ref<PatternController> curPattern;
    int patternId = 0;
    std::vector<eBottleEffect> effects;
    std::vector<BottleData> bottles;
    float totalRate = 0;
    float timeRun = 0;
    float nextShot = 0;
    int lastPatternShot = 0;
    bool patternOnHold = false;

    void InitBottles(const std::vector<BottleData>& bottles);
    void InitEffect(const std::vector<eBottleEffect>& effects);
    // One pattern from each group. A second set-up in play starts from this level's own
    // patterns only: what an earlier set-up loaded is destroyed first.
    void InitPatterns(const std::vector<std::vector<int>>& ptt);
    void LoadPattern(int id);
    void LoadMachines(const std::vector<int>& ids);
    void LoadMachine(int id);
    void StartAllMachine();
    void ShotNextPattern();
    void PauseAllMachine();
    void EndPause();
    void ResetAllMachine();
    BottleType RandomBottle();
    eBottleEffect RandomEffect();
    void StartNeonEffect();
    void ShutdownNeonEffect();
    void RemoveMachine(MachineHandler* machine);
    void RemovePattern(PatternController* ptt);
    void DestroyAllMachine();
    void DestroyAllPattern();
    std::vector<int> GetMachinesId() const;
    void AddTime(float time) { nextShot = timeRun + time; }
    void ReloadPatternList() {}

    // Drops one pause without resuming anything (an interrupted frenzy's: what follows the
    // interrupt, a continue or time-up, decides whether the level runs again).
    void ReleasePause() {
        if (pauseDepth_ > 0) --pauseDepth_;
    }
    // How many pauses are in force (a frenzy's and the player's may nest).
    int PauseDepth() const { return pauseDepth_; }

    void Awake() override;

    // The weighted draw over a given number a in [0, 100); RandomBottle draws a and calls it.
    BottleType BottleForDraw(int a, bool frenzy) const;

  private:
    engine::Routine HoldThenNextPattern();
    int pauseDepth_ = 0;
};
