#pragma once
// The full-screen lightning flash: half a second of game time, never stacked or extended.
#include "app/ManualSingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

class CameraEffect;

class ScreenEffectManager : public ManualSingletonMono<ScreenEffectManager> {
  public:
    static constexpr float kFlashTime = 0.5f;

    engine::Ref<CameraEffect> cameraEffect;          // nothing reads it
    engine::Ref<engine::GameObject> lightingEffect;  // the flash, hidden at rest

    void ShowScreenLighting();
    engine::Routine WaitLightingEffect();
};
