/*
 * Switches the flash object on and leaves a routine to switch it off; calls made while it shows
 * return early.
 */
#include "play/ScreenEffectManager.h"

void ScreenEffectManager::ShowScreenLighting() {
    engine::GameObject* flash = lightingEffect.get();
    if (!flash || flash->activeInHierarchy()) return;
    flash->SetActive(true);
    StartRoutine(WaitLightingEffect());
}

engine::Routine ScreenEffectManager::WaitLightingEffect() {
    co_await engine::WaitForSeconds(kFlashTime);
    // The flash object can be destroyed during the wait, so it is tested again.
    if (lightingEffect) lightingEffect->SetActive(false);
}
