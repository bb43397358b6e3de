#pragma once
// The launch of a bottle (direction and power from the machine, a random spin) and the launch
// attribute sets with their value sources.
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BottleBase;
class BottleMotionAttribute;
class BottleTween;
class MachineHandler;

ENGINE_ENUM(eBottleValueKind, int, Ran = 0, Local = 1, Parent = 2)

class BottleMotionController : public engine::Behaviour {
  public:
    engine::Ref<BottleMotionAttribute> defaultContent;
    engine::Ref<BottleMotionAttribute> curContent;
    engine::Vector2 force;
    float torque = 0;
    float mass = 0;
    engine::Vector3 dir;
    float power = 0;

    // None selects the bottle's own set.
    void SetCurContent(BottleMotionAttribute* content);
    virtual void Setup(const engine::Vector3& dir, float power);
    virtual void Setup(MachineHandler* machine, BottleBase* group);
    // Gravity scale 1, the force dir x power, a random torque in [-100, 100].
    virtual void Play();

    void Awake() override;
};

// Launch values by quantity; each setter takes a random, a parent-given or its own value.
class BottleMotionAttribute : public engine::Behaviour {
  public:
    engine::Ref<BottleMotionController> motion;
    engine::Ref<BottleTween> tween;
    eBottleValueKind posXType = eBottleValueKind::Local;
    eBottleValueKind posYType = eBottleValueKind::Local;
    eBottleValueKind forceXType = eBottleValueKind::Local;
    eBottleValueKind forceYType = eBottleValueKind::Local;
    eBottleValueKind torqueType = eBottleValueKind::Local;
    eBottleValueKind massType = eBottleValueKind::Local;
    eBottleValueKind tweenBeginType = eBottleValueKind::Local;
    eBottleValueKind tweenLifeType = eBottleValueKind::Local;
    engine::Vector2 c_postion;
    engine::Vector2 c_force;
    float c_torque = 0;
    float c_mass = 0;
    float c_tweenBegin = 0;
    float c_tweenLife = 0;

    virtual void Setup(MachineHandler* machine, BottleBase* groupHandler) {}
    virtual void SetupPosXRandom(engine::Vector2 posXRan);
    void SetupPosXParent(float x);
    virtual void SetupPosXLocal();
    virtual void SetupPosYRandom(engine::Vector2 posYRan);
    virtual void SetupPosYParent(float y);
    virtual void SetupPosYLocal();
    virtual void SetupForceXRandom(engine::Vector2 forceXRan);
    virtual void SetupForceXParent(float x);
    virtual void SetupForceXLocal();
    virtual void SetupForceYRandom(engine::Vector2 forceYRan);
    virtual void SetupForceYParent(float y);
    virtual void SetupForceYLocal();
    virtual void SetupTorqueRandom(engine::Vector2 torqueRan);
    virtual void SetupTorqueParent(float t);
    virtual void SetupTorqueLocal();
    virtual void SetupMassRandom(engine::Vector2 massRan);
    virtual void SetupMassParent(float m);
    virtual void SetupMassLocal();
    virtual void SetupTweenBeginRandom(engine::Vector2 tweenBeginRan);
    virtual void SetupTweenBeginParent(float tweenBegin);
    virtual void SetupTweenBeginLocal();
    virtual void SetupTweenLifeRandom(engine::Vector2 tweenLifeRan);
    virtual void SetupTweenLifeParent(float tweenLife);
    virtual void SetupTweenLifeLocal();
    void SetMotion(BottleMotionController* m);
    void SetTween(BottleTween* t);

    void Awake() override;

  private:
    // r.x + an integer in [0, trunc(r.y - r.x)).
    static float RandomFrom(engine::Vector2 r);
    // An integer in [trunc(r.x), trunc(r.y)).
    static int RandomBetween(engine::Vector2 r);
    void SetLocalX(float x);
    void SetLocalY(float y);
};
