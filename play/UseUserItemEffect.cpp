/*
 * Both Run overloads end in Show, which attaches the visual to a parent, activates it and starts
 * the routine that hides it again.
 */
#include "play/UseUserItemEffect.h"

#include "engine/core/Log.h"
#include "play/PlayField.h"

void UseUserItemEffect::Show(engine::Transform& parent, const engine::Vector3& localPosition) {
    engine::Transform& t = transform();
    // The parent is set first because the position and rotation that follow are relative to it.
    t.SetParent(&parent, false);
    t.SetLocalPosition(localPosition);
    t.SetLocalRotation(engine::Quaternion::identity());
    gameObject().SetActive(true);
    // Each run waits on its own, so a second run hides with the first one's wait.
    StartRoutine(Live());
}

void UseUserItemEffect::Run(engine::Transform& parent) {
    Show(parent, engine::Vector3{});
}

void UseUserItemEffect::Run() {
    engine::Transform* hud = PlayField::HudTransform();
    if (!hud) {
        engine::Log::Info("UseUserItemEffect: no HUD to show under");
        return;
    }
    Show(*hud, engine::Vector3{500, 100, 0});
}

engine::Routine UseUserItemEffect::Live() {
    co_await engine::WaitForSeconds(timeLife);
    gameObject().SetActive(false);
}
