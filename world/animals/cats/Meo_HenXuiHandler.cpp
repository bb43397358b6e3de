/*
 * Throws a helpful or harmful effect with the matching animation, then despawns shortly after it
 * ends.
 */
#include "world/animals/cats/Meo_HenXuiHandler.h"

#include "engine/render/Animator.h"
#include "world/animals/AnimalLinks.h"

void Meo_HenXuiHandler::RandomLucky() {
    engine::Animator* a = animator();
    if (!a) return;
    a->SetTrigger(isHen ? "Red" : "Black");
    AnimalLinks::Throw(EffectID::ScalingBottle, isHen ? eUseful::Useful : eUseful::Harmful);
    // The flag is static, so the turn passes between cats: if one throws Useful, the next throws
    // Harmful.
    isHen = !isHen;
}

void Meo_HenXuiHandler::EndRed() {
    StartRoutine(DespawnSoon());
}

void Meo_HenXuiHandler::EndBlack() {
    StartRoutine(DespawnSoon());
}

engine::Routine Meo_HenXuiHandler::DespawnSoon() {
    co_await engine::WaitForSeconds(0.1);
    OnDespawn();
}
