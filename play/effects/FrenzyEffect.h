#pragma once
// A frenzy: for its time the level's machines pause, the frenzy overlay shows, and an effect
// pattern of extra machines fires cat bottles instead. The initial-machine effect runs one
// effect pattern beside the level's machines.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "play/effects/Effect.h"

class EffectContainer;

class IFrenzyEffect {
  public:
    virtual ~IFrenzyEffect() = default;
    virtual std::vector<int> GetEffectPattern() const = 0;
};

class FrenzyEffect : public Effect, public IFrenzyEffect {
  public:
    FrenzyEffect();
    std::vector<int> effectPattern;
    int indexPattern = 0;
    int currentPattern = 0;
    engine::Ref<EffectContainer> effectController;
    std::vector<engine::Ref<engine::GameObject>> UI;

    bool IsRunning() const { return isRunning; }
    std::vector<int> GetEffectPattern() const override { return effectPattern; }
    void StartEffect(EffectParam param) override;
    void Interup() override;
    void StopUI(bool isLoop);
    void ReStartUI();
    // Whether this run paused the level's machines (and so resumes them at its end).
    bool PausedLevelMachines() const { return pausedLevel_; }

    void Awake() override;

  protected:
    engine::Routine ImplementEffect() override;
    void ShowUI();
    void SetListFromValue();

  private:
    bool pausedLevel_ = false;
};

class InitMachineEffect : public FrenzyEffect {
  public:
    InitMachineEffect();
    void Init(float Time, float Value) override;
    void Interup() override;
    void Awake() override;
};
