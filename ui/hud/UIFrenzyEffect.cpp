/*
 * Drives one particle system found among the children, inactive ones included; without one, every
 * call does nothing.
 */
#include "ui/hud/UIFrenzyEffect.h"

#include "engine/render/ParticleSystem.h"

void UIFrenzyEffect::Start() {
    particles =
        engine::Ref<engine::ParticleSystem>(GetComponentInChildren<engine::ParticleSystem>(true));
    Stop(false);
}

void UIFrenzyEffect::Play() {
    if (!particles) return;
    particles->main().loop = false;
    particles->Simulate(0, true, true);
    particles->Play();
}

void UIFrenzyEffect::Resart(float timeRestart) {
    if (!particles) return;
    particles->main().loop = false;
    // Simulate restarts the system and moves it to the given second, so Play carries on from
    // there, not from zero.
    particles->Simulate(timeRestart, true, true);
    particles->Play();
}

void UIFrenzyEffect::Stop(bool isLoop) {
    if (!particles) return;
    if (isLoop)
        particles->main().loop = true;
    else
        particles->Stop();
}
