#pragma once
// Short-lived visuals handed out by the pool that return themselves: the bottle crash visual
// and its coin and explosion variants, and the timed crash, touch and lightning visuals.
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class Transform;
class GameObject;
}  // namespace engine

class BottleCrashEffect : public engine::Behaviour {
  public:
    float lifeTime = 0.8f;
    engine::Ref<engine::ParticleSystem> ptc;

    virtual void Play();
    virtual void OnDespawn();

  protected:
    engine::Routine WaitDestroy();
};

class CoinHandler : public BottleCrashEffect {
  public:
    std::map<int, engine::Ref<engine::GameObject>> number1Dic;
    std::map<int, engine::Ref<engine::GameObject>> number2Dic;
    engine::Ref<engine::Transform> number1;
    engine::Ref<engine::Transform> number2;
    int currentNumber = 0;

    void Init(int coin);
    void OnDespawn() override;
    void Start() override;
    void OnEnable() override;
};

class ExplosionHandler : public BottleCrashEffect {
  public:
    static constexpr const char* numberPrefab = "Game/GraphicEffect/Other/ExplosionNumber_";
    engine::Ref<engine::GameObject> numberObj;

    void Play() override {}
    void OnDespawn() override;
    void OnEnable() override;
};

class EffectCrashHandler : public engine::Behaviour {
  public:
    float timeLife = 1;
    void OnEnable() override;

  private:
    engine::Routine Life();
};

class TouchEffectHandler : public engine::Behaviour {
  public:
    float lifeTime = 1;
    float time = 0;  // seconds since enabled
    void OnEnable() override { time = 0; }
    void Update() override;
};

class LightingHandler : public engine::Behaviour {
  public:
    static constexpr float kLife = 0.4f;
    void OnEnable() override;

  private:
    engine::Routine Life();
};
