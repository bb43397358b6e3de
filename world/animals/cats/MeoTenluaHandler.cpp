/*
 * Flies the cat along its own up direction while a tween sequence turns it, which bends the path.
 * StartMoveCircle raises startMoving, which enables the movement in FrameStep and keeps the
 * collider a trigger. When the sequence completes, OnDespawn ends the flight and puts the layer
 * back.
 */
#include "world/animals/cats/MeoTenluaHandler.h"

#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "world/bottles/BottleHanlder.h"

namespace {

int LayerOr(std::string_view name, int fallback) {
    const int l = engine::LayerMask::NameToLayer(name);
    // A negative result means the layer name is unknown, so the given number is used.
    return l >= 0 ? l : fallback;
}

}  // namespace

void MeoTenluaHandler::init(const std::string& _id, const engine::Vector3& pos, int _score,
                            BottleType _bType) {
    SmallCatHandler::init(_id, pos, _score, _bType);
    startMoving = false;
}

void MeoTenluaHandler::FrameStep() {
    if (!startMoving) return;
    // Ten units per second whatever the frame rate: a 0.02 s frame moves the cat 0.2 units.
    transform().SetPosition(transform().position() +
                            transform().up() * (10.0f * engine::Time::deltaTime()));
}

void MeoTenluaHandler::onTrigger(engine::Collider2D* other) {
    if (other) engine::Log::Info("<color=blue>" + other->gameObject().name() + "</color>");
    SmallCatHandler::onTrigger(other);
    // A trigger from the landing on would drop the cat through the floor: it stays solid
    // until it takes off.
    if (startMoving) SetColliderTrigger(true);
    if ((other && other->gameObject().name() == "PrepareFloor") || falling)
        gameObject().SetLayer(LayerOr("Obstacle_0", 14));
    if (!other) return;
    auto* bottle = other->gameObject().GetComponent<BottleHanlder>();
    if (!bottle) return;
    if (bottle->type == eTypeObject::BottleEffect || bottle->type == eTypeObject::BottleCat ||
        bottle->type == eTypeObject::BottleClock)
        bottle->onCrash(true, false, eUseful::Useful);
    engine::Log::Info("<color=red>" + bottle->gameObject().name() + "</color>");
}

void MeoTenluaHandler::OnDespawn() {
    // A cat already out of play returns here, so a second call does not repeat the cleanup. The
    // tweens are killed before the base despawn so that they cannot go on turning the cat.
    if (!InPlay()) return;
    engine::Tweens::Kill(transform());
    startMoving = false;
    gameObject().SetLayer(LayerOr("InBottle_0", 13));
    SmallCatHandler::OnDespawn();
}

void MeoTenluaHandler::StartMoveCircle() {
    loop = 0;
    startMoving = true;
    SetColliderTrigger(true);
    MoveToCircle();
}

void MeoTenluaHandler::MoveToCircle() {
    // The engine's source, so the game's own seeded draws do not shift when a rocket cat flies.
    const float first = engine::Random::Range(-360.0f, 360.0f);
    // The two turns run one after the other, 2 s each, so the flight lasts about 4 s.
    // FastBeyond360 keeps 400 as more than a full turn instead of shortening it to 40.
    const float second = engine::Random::Range(0, 2) == 0 ? -400.0f : 400.0f;
    engine::Sequence& s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::LocalRotate(transform(), {0, 0, first}, 2,
                                         engine::RotateMode::FastBeyond360));
    s.Append(engine::Tweens::LocalRotate(transform(), {0, 0, second}, 2,
                                         engine::RotateMode::FastBeyond360));
    // The callback holds a Ref and checks it, because the cat may be gone when the sequence ends.
    engine::Ref<MeoTenluaHandler> self(this);
    s.OnComplete([self] {
        if (MeoTenluaHandler* cat = self.get()) cat->OnDespawn();
    });
}

void MeoTenluaHandler::UpdateCircle(float v) {
    const float rad = v * std::numbers::pi_v<float> / 180.0f;
    // v is in degrees and the radius shrinks as it grows. With radius 400, v = 0 gives
    // savePosition itself; v = 90 gives r = 373, an offset of (400, 409) and a z angle of 0.
    const float r = radius - 0.3f * v;
    const engine::Vector3 s = savePosition;
    transform().SetLocalPosition(
        {s.x + 0.3f * v + r * std::sin(rad), s.y + radius + 0.1f * v - r * std::cos(rad), s.z});
    const engine::Vector3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, v - 90});
}
