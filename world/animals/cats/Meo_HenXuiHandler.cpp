#include "world/animals/cats/Meo_HenXuiHandler.h"

#include "engine/render/Animator.h"

void Meo_HenXuiHandler::RandomLucky() {
    engine::Animator* a = animator();
    if (!a) return;
    a->SetTrigger(isHen ? "Red" : "Black");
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
