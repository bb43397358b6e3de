/*
 * Starts the optional animation and particles together; End hides the whole object.
 */
#include "ui/hud/UIShieldBreakEffect.h"

#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"

void UIShieldBreakEffect::Play() {
    if (anim) anim->Play();
    if (ptc) ptc->Play();
}

void UIShieldBreakEffect::End() {
    gameObject().SetActive(false);
}
