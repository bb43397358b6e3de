#pragma once
// The effects of bottles: bottle in a bottle, clocks, frozen clock, neon, spinning, star, ice,
// bone and lightning.
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "world/effects/BottleEffectBase.h"

// Two more slices, each peeling one inner layer and scoring the bottle's points.
class BottleInBottleEffect : public BottleEffectBase {
  public:
    static constexpr int kLayers = 2;
    engine::Ref<engine::GameObject> layer1;
    engine::Ref<engine::GameObject> layer2;
    int hp = kLayers;

    void LoadToBottle() override;
    void OnHit() override;
    void OnCrash(const std::any& param) override;
};

// Adds (or takes away) level time; Useful when it adds.
class ClockEffect : public BottleEffectBase {
  public:
    float timeAdd = 0;
    void Start() override;
    void OnCrash(const std::any& param) override;
};

class FrozenClockEffect : public BottleEffectBase {
  public:
    float timeScale = 0.5f;
    void OnCrash(const std::any& param) override;
};

// Hides the glass while attached.
class NeonEffect : public BottleEffectBase {
  public:
    float addScorePercent = 0.5f;
    static constexpr float addCoinPercent = 33.0f;
    static constexpr int addCoinValue = 3;
    static constexpr float TIME_NEON_EFFECTS = 5.0f;
    void LoadToBottle() override;
    void UnLoad() override;
    void OnCrash(const std::any& param) override;
};

// Hides the glass and the liquid while attached.
class SpiningEffect : public BottleEffectBase {
  public:
    void LoadToBottle() override;
    void UnLoad() override;
    void OnCrash(const std::any& param) override;
};

// Starts a double-score period.
class StarEffect : public BottleEffectBase {
  public:
    // Set: the next positive score of a double-score period is not doubled (and clears it).
    inline static bool nextBottle = true;
    float addBonusPecent = 0;
    static constexpr float TIME_DURATION_X2SCORE = 5.0f;
    void OnCrash(const std::any& param) override;
};

// Locks slicing for timeLife seconds.
class TouchIceEffect : public BottleEffectBase {
  public:
    void OnCrash(const std::any& param) override;
};

// Throws a bone in from the right.
class UseBoneEffect : public BottleEffectBase {
  public:
    void OnCrash(const std::any& param) override;
};

// Strikes every Useful bottle on the field (its own bottle crashes once, by its own crash).
class LightingEffect : public BottleEffectBase {
  public:
    void OnCrash(const std::any& param) override;

  private:
    void StrikeField();
};
