/*
 * Launches a bottle and holds the value sets that can prepare a launch. One Setup stores direction
 * and power, the other passes the machine and group to the current attribute set, and Play
 * launches the body from dir and power alone. An attribute set writes position, force, torque and
 * mass to its controller and the spin times to its BottleTween. Each quantity has three setters: a
 * random draw, the set's own value plus an offset, or the own value as it is.
 */
#include "world/bottles/BottleMotionController.h"

#include <cmath>

#include "app/Utils.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "world/bottles/BottleTween.h"

void BottleMotionController::Awake() {
    defaultContent = GetComponent<BottleMotionAttribute>();
}

// Null falls back to the set found in Awake, so curContent ends up null only if the bottle has no
// set of its own.
void BottleMotionController::SetCurContent(BottleMotionAttribute* content) {
    curContent = content ? engine::Ref<BottleMotionAttribute>(content) : defaultContent;
}

void BottleMotionController::Setup(const engine::Vector3& d, float p) {
    dir = d;
    power = p;
}

void BottleMotionController::Setup(MachineHandler* machine, BottleBase* group) {
    BottleMotionAttribute* content = curContent ? curContent.get() : defaultContent.get();
    if (content) content->Setup(machine, group);
}

void BottleMotionController::Play() {
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    // Set on each launch, so a gravity scale left from an earlier hold or flight does not carry
    // over.
    body->SetGravityScale(1);
    // The z part of dir is dropped. With dir (0.5, 1, 0) and power 400 the force is (200, 400).
    body->AddForce(engine::Vector2{dir.x, dir.y} * power);
    // The spin draws from the engine's source, so launches leave the game's generator alone.
    body->AddTorque(engine::Random::Range(-100.0f, 100.0f));
}

// Makes this set the controller's current one. On an object without a controller, motion stays
// null until SetMotion is called, and the setters that write to the controller do nothing.
void BottleMotionAttribute::Awake() {
    motion = GetComponent<BottleMotionController>();
    if (motion) motion->SetCurContent(this);
    tween = GetComponent<BottleTween>();
}

void BottleMotionAttribute::SetMotion(BottleMotionController* m) {
    motion = m;
}

void BottleMotionAttribute::SetTween(BottleTween* t) {
    tween = t;
}

// Steps are whole units from r.x, so the fraction of r.x survives. For (1.5, 4.2) the width is
// trunc(2.7) = 2 and the result is 1.5 or 2.5. A reversed range is raised to width 0, so Next is
// not handed an upper bound below the lower one.
float BottleMotionAttribute::RandomFrom(engine::Vector2 r) {
    const int width = static_cast<int>(std::trunc(r.y - r.x));
    return r.x + static_cast<float>(Utils::rand().Next(0, std::max(0, width)));
}

// Both ends are truncated first, so here the fraction of r.x is lost: (1.5, 4.2) gives 1, 2 or 3.
int BottleMotionAttribute::RandomBetween(engine::Vector2 r) {
    const int lo = static_cast<int>(std::trunc(r.x));
    const int hi = static_cast<int>(std::trunc(r.y));
    return Utils::rand().Next(lo, std::max(lo, hi));
}

// Moves the controller's object, which need not be the one this set sits on. The position is read
// back first so that y and z stay as they are.
void BottleMotionAttribute::SetLocalX(float x) {
    if (!motion) return;
    engine::Vector3 p = motion->transform().localPosition();
    p.x = x;
    motion->transform().SetLocalPosition(p);
}

void BottleMotionAttribute::SetLocalY(float y) {
    if (!motion) return;
    engine::Vector3 p = motion->transform().localPosition();
    p.y = y;
    motion->transform().SetLocalPosition(p);
}

void BottleMotionAttribute::SetupPosXRandom(engine::Vector2 r) {
    SetLocalX(RandomFrom(r));
}
// The argument is an offset, not a replacement: c_postion.x = 2 and x = 3 place the bottle at 5.
// The other Parent setters add in the same way.
void BottleMotionAttribute::SetupPosXParent(float x) {
    SetLocalX(c_postion.x + x);
}
void BottleMotionAttribute::SetupPosXLocal() {
    SetLocalX(c_postion.x);
}
void BottleMotionAttribute::SetupPosYRandom(engine::Vector2 r) {
    SetLocalY(RandomFrom(r));
}
void BottleMotionAttribute::SetupPosYParent(float y) {
    SetLocalY(c_postion.y + y);
}
void BottleMotionAttribute::SetupPosYLocal() {
    SetLocalY(c_postion.y);
}
void BottleMotionAttribute::SetupForceXRandom(engine::Vector2 r) {
    if (motion) motion->force.x = RandomFrom(r);
}
void BottleMotionAttribute::SetupForceXParent(float x) {
    if (motion) motion->force.x = c_force.x + x;
}
void BottleMotionAttribute::SetupForceXLocal() {
    if (motion) motion->force.x = c_force.x;
}
void BottleMotionAttribute::SetupForceYRandom(engine::Vector2 r) {
    if (motion) motion->force.y = RandomFrom(r);
}
void BottleMotionAttribute::SetupForceYParent(float y) {
    if (motion) motion->force.y = c_force.y + y;
}
void BottleMotionAttribute::SetupForceYLocal() {
    if (motion) motion->force.y = c_force.y;
}
void BottleMotionAttribute::SetupTorqueRandom(engine::Vector2 r) {
    if (motion) motion->torque = RandomFrom(r);
}
void BottleMotionAttribute::SetupTorqueParent(float t) {
    if (motion) motion->torque = c_torque + t;
}
void BottleMotionAttribute::SetupTorqueLocal() {
    if (motion) motion->torque = c_torque;
}
void BottleMotionAttribute::SetupMassRandom(engine::Vector2 r) {
    // The range is given in hundredths: (50, 150) draws 50 to 149 and yields a mass of 0.5 to
    // 1.49.
    if (motion) motion->mass = RandomFrom(r) / 100.0f;
}
void BottleMotionAttribute::SetupMassParent(float m) {
    if (motion) motion->mass = c_mass + m;
}
void BottleMotionAttribute::SetupMassLocal() {
    if (motion) motion->mass = c_mass;
}
void BottleMotionAttribute::SetupTweenBeginRandom(engine::Vector2 r) {
    // A (0, 0) range leaves tweenBegin untouched. Other ranges are in hundredths of a second, and
    // a draw of 0 switches the spin off, since BottleTween::Setup does nothing at 0.
    if (!tween || (r.x == 0 && r.y == 0)) return;
    tween->tweenBegin = static_cast<float>(RandomBetween(r)) / 100.0f;
}
void BottleMotionAttribute::SetupTweenBeginParent(float tweenBegin) {
    if (tween) tween->tweenBegin = c_tweenBegin + tweenBegin;
}
void BottleMotionAttribute::SetupTweenBeginLocal() {
    if (tween) tween->tweenBegin = c_tweenBegin;
}
void BottleMotionAttribute::SetupTweenLifeRandom(engine::Vector2 r) {
    // No exception for a (0, 0) range here: tweenLife is overwritten on each call while a tween is
    // present.
    if (tween) tween->tweenLife = static_cast<float>(RandomBetween(r)) / 100.0f;
}
void BottleMotionAttribute::SetupTweenLifeParent(float tweenLife) {
    if (tween) tween->tweenLife = c_tweenLife + tweenLife;
}
void BottleMotionAttribute::SetupTweenLifeLocal() {
    if (tween) tween->tweenLife = c_tweenLife;
}
