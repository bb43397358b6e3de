/*
 * Plays the countdown's sounds and hides each animated object when its animation ends; the fade is
 * reported to the play manager before its object goes inactive.
 */
#include "ui/hud/HudAnimationEvents.h"

#include "play/GamePlayManager.h"
#include "ui/hud/HudSound.h"

void CountDownHandler::PlaySound() {
    hud::PlaySound(SoundName::count_3_2_1);
}

void CountDownHandler::Finish() {
    hud::PlaySound(SoundName::Chaivo1);
}

void CountDownHandler::End() {
    gameObject().SetActive(false);
}

void DisableWhenAnimEnd::DisableGameObject() {
    if (GamePlayManager::instance) GamePlayManager::instance->FadeFinish();
    gameObject().SetActive(false);
}
