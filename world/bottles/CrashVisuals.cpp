/*
 * Gives each visual a limited life and hands it back to the pool at the end. The crash visual
 * starts its wait in Play, its coin and explosion variants in OnEnable, and all three finish in
 * the virtual OnDespawn, where a variant undoes its own changes before the base removes the view.
 * The remaining visuals go to the pool directly, from a routine or from Update.
 */
#include "world/bottles/CrashVisuals.h"

#include <charconv>

#include "data/ObjectPoolManager.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

void BottleCrashEffect::Play() {
    if (ptc) ptc->Play();
    StartRoutine("WaitDestroy", WaitDestroy());
}

engine::Routine BottleCrashEffect::WaitDestroy() {
    co_await engine::WaitForSeconds(lifeTime);
    OnDespawn();
}

void BottleCrashEffect::OnDespawn() {
    ObjectPoolManager::RemoveView(&gameObject());
}

namespace {
// Maps children by number. The whole name must parse: "7" becomes key 7, while "7a", "coin" or an
// empty name is skipped. If two names give the same number, the later child wins.
void FillDigits(const engine::Ref<engine::Transform>& parent,
                std::map<int, engine::Ref<engine::GameObject>>& out) {
    if (!parent) return;
    for (engine::Transform* child : parent->children()) {
        const std::string& name = child->gameObject().name();
        int n = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
        if (ec == std::errc() && end == name.data() + name.size()) out[n] = &child->gameObject();
    }
}
void ShowDigit(std::map<int, engine::Ref<engine::GameObject>>& digits, int n, bool show) {
    if (auto it = digits.find(n); it != digits.end() && it->second) it->second->SetActive(show);
}
}  // namespace

// The maps are empty until this has run, so Init can show a number only afterwards.
void CoinHandler::Start() {
    FillDigits(number1, number1Dic);
    FillDigits(number2, number2Dic);
}

void CoinHandler::OnEnable() {
    StartRoutine("WaitDestroy", WaitDestroy());
}

// The coin value is one key, not split into digits: 12 shows the child named "12" under each
// parent. A value without a child shows nothing.
void CoinHandler::Init(int coin) {
    currentNumber = coin;
    ShowDigit(number1Dic, coin, true);
    ShowDigit(number2Dic, coin, true);
}

void CoinHandler::OnDespawn() {
    // Hidden again by the remembered value; otherwise the reused object would show the old number
    // beside the new one.
    ShowDigit(number1Dic, currentNumber, false);
    ShowDigit(number2Dic, currentNumber, false);
    BottleCrashEffect::OnDespawn();
}

// Does the work of Play on enable. Play is empty for this kind, so a call to it does not start a
// second wait.
void ExplosionHandler::OnEnable() {
    StartRoutine("WaitDestroy", WaitDestroy());
    if (ptc) ptc->Play();
}

void ExplosionHandler::OnDespawn() {
    if (numberObj) {
        // The number object is destroyed rather than pooled, and the reference is cleared so the
        // next life of this explosion starts without one.
        engine::World::Current().Destroy(*numberObj);
        numberObj = nullptr;
    }
    BottleCrashEffect::OnDespawn();
}

void EffectCrashHandler::OnEnable() {
    StartRoutine("Life", Life());
}

engine::Routine EffectCrashHandler::Life() {
    co_await engine::WaitForSeconds(timeLife);
    ObjectPoolManager::RemoveView(&gameObject());
}

void TouchEffectHandler::Update() {
    time += engine::Time::deltaTime();
    if (time >= lifeTime) ObjectPoolManager::RemoveView(&gameObject());
}

void LightingHandler::OnEnable() {
    StartRoutine("Life", Life());
}

engine::Routine LightingHandler::Life() {
    co_await engine::WaitForSeconds(kLife);
    ObjectPoolManager::RemoveView(&gameObject());
}
