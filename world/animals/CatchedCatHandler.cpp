/*
 * Steps a caught-cat view through its keyframes while it hangs on a dog. OnEnable rewinds it, Init
 * attaches it and sets the current pose, and Update advances it by time. nextStep rises when a key
 * time is reached, and currentStep follows on the next update.
 */
#include "world/animals/CatchedCatHandler.h"

#include "data/ObjectPoolManager.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

void CatchedCatHandler::OnEnable() {
    currentStep = 0;
    nextStep = 0;
    time = 0;
}

bool CatchedCatHandler::HasKeyframes() const {
    const auto n = static_cast<std::size_t>(Step);
    return meo && timeStep.size() >= n && pos.size() >= n && zRotate.size() >= n &&
           scale.size() >= n;
}

void CatchedCatHandler::Init(engine::Transform& parent) {
    transform().SetParent(&parent, false);
    transform().SetLocalPosition({});
    if (parent.localScale().x > 0) {
        transform().SetLocalRotation(engine::Quaternion::identity());
    } else {
        // Raw component write, normalised by the transform: close to half a turn about y.
        transform().SetLocalRotation(engine::Quaternion{0, 180, 0, 1});
    }
    Apply(currentStep);
}

void CatchedCatHandler::Apply(int k) {
    if (!HasKeyframes()) return;
    const auto i = static_cast<std::size_t>(k);
    engine::Transform& t = meo->transform();
    t.SetLocalPosition(pos[i]);
    engine::Quaternion q = t.localRotation();
    // The value goes in as the quaternion's raw z component, not as an angle in degrees.
    q.z = zRotate[i];
    t.SetLocalRotation(q);
    t.SetLocalScale(scale[i]);
}

void CatchedCatHandler::Update() {
    if (!HasKeyframes()) {
        // A view without its keyframes would stay on the dog for good.
        engine::Log::Warning("Caught-cat view without its seven keyframes: " + gameObject().name());
        ObjectPoolManager::RemoveView(&gameObject());
        return;
    }
    if (currentStep < nextStep) Apply(++currentStep);
    time += engine::Time::deltaTime();
    // The check ends at 5 because step 5 reads timeStep[6], the last of the seven entries that
    // HasKeyframes assures; step 6 would read past them.
    if (currentStep <= 5 && time >= timeStep[static_cast<std::size_t>(currentStep) + 1]) ++nextStep;
    if (time > timeStep[6] + 0.1f) ObjectPoolManager::RemoveView(&gameObject());
}
