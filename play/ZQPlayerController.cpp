#include "play/ZQPlayerController.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "play/GamePlayManager.h"
#include "play/PlayField.h"
#include "play/ScoreManager.h"

namespace {
GamePlayManager* Controller() {
    return GamePlayManager::instance.get();
}
}  // namespace

void ZQPlayerController::Start() {
    if (trail) {
        trail->SetSortingLayerName("Ingame");
        trail->SetSortingOrder(99);
    }
}

void ZQPlayerController::PlayTrailParticles(bool play) {
    if (!trail) return;
    auto* particles = trail->gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (!particles) return;
    if (play)
        particles->Play();
    else
        particles->Stop();
}

void ZQPlayerController::OnFingerDown(engine::Vector3 hitPoint) {
    hitAnything = false;
    PlayTrailParticles(true);
    const GamePlayManager* c = Controller();
    if (c && c->IsRunning() && c->FingerEffect() && trail) trail->gameObject().SetActive(true);
}

void ZQPlayerController::OnFingerUp() {
    PlayField::ResetCrashBottle();
    PlayTrailParticles(false);
}

void ZQPlayerController::OnFingerMove(engine::Vector3 hitPoint) {
    const GamePlayManager* c = Controller();
    if (!c || !c->IsRunning() || !c->FingerEffect()) return;
    if (trail) {
        engine::Transform& t = trail->transform();
        t.SetPosition({hitPoint.x, hitPoint.y, t.position().z});
    }
    if (!c->isStarted) return;
    if (isLockTouch) {
        LockedMove(hitPoint);
        return;
    }
    const engine::Vector2 p{hitPoint.x, hitPoint.y};
    const BottleMap bottles = FindBottles(p, &lastBottleHit);
    OnHitScreen(p, bottles);
    oldHit = p;
}

void ZQPlayerController::LockedMove(engine::Vector3 hitPoint) {}

ZQPlayerController::BottleMap ZQPlayerController::FindBottles(engine::Vector2 point,
                                                              engine::Vector2* lastHit) {
    return {};
}

void ZQPlayerController::OnHitScreen(engine::Vector2 hitPoint, const BottleMap& listID) {
    for (const auto& [id, bottle] : listID) {
        OnHitBottle(*bottle, hitPoint);
        hitAnything = true;
    }
}

void ZQPlayerController::OnHitBottle(BottleHanlder& bottle, engine::Vector2 hitPoint) {}

void ZQPlayerController::ProcessBottleByID(engine::Vector2 hitPoint,
                                           const std::vector<int>& genIDs) {}

void ZQPlayerController::AddCombo() {
    if (!isOnCombo) comboRoutine = StartRoutine(ComboTime());
    combo += 1;
}

engine::Routine ZQPlayerController::ComboTime() {
    canCombo = true;
    isOnCombo = true;
    curDir = engine::GestureRecognizer::GetSwipeDirection(oldHit);
    co_await engine::WaitForSeconds(kComboWindow);
    canCombo = false;
    curDir = engine::SwipeDirection::None;
    UpdateCombo();
}

void ZQPlayerController::UpdateCombo() {
    if (!isOnCombo) return;
    ScoreManager::Instance().UpdateCombo(combo, {lastBottleHit.x, lastBottleHit.y, 0});
    EndCombo();
}

void ZQPlayerController::EndCombo() {
    if (comboRoutine.IsRunning()) StopRoutine(comboRoutine);
    canCombo = false;
    isOnCombo = false;
    combo = 0;
}

void ZQPlayerController::OnFingerMoveEnd() {
    if (combo > 1 && canCombo) {
        if (engine::Camera* cam = engine::Camera::main())
            PlayField::PlaceComboBanner(
                cam->WorldToScreenPoint({lastBottleHit.x, lastBottleHit.y, 0}));
    }
    UpdateCombo();
    combo = 0;
    if (comboRoutine.IsRunning()) StopRoutine(comboRoutine);
    isOnCombo = false;
}

void ZQPlayerController::LockTouch(const std::string& effect, float time) {
    if (isLockTouch) return;
    lockEffect = effect;
    isLockTouch = true;
    lockRoutine = StartRoutine(WaitLockTouch(time));
}

engine::Routine ZQPlayerController::WaitLockTouch(float time) {
    co_await engine::WaitForSeconds(time);
    ResetLockTouch();
}

void ZQPlayerController::ResetLockTouch() {
    if (isLockTouch && lockRoutine.IsRunning()) StopRoutine(lockRoutine);
    isLockTouch = false;
    lockEffect.clear();
}

bool ZQPlayerController::CheckDir(engine::SwipeDirection dir) const {
    using D = engine::SwipeDirection;
    const auto left = [](D d) { return d == D::Left || d == D::UpperLeft || d == D::LowerLeft; };
    const auto right = [](D d) {
        return d == D::Right || d == D::UpperRight || d == D::LowerRight;
    };
    const auto up = [](D d) { return d == D::Up || d == D::UpperLeft || d == D::UpperRight; };
    const auto down = [](D d) { return d == D::Down || d == D::LowerLeft || d == D::LowerRight; };
    return (left(dir) && right(curDir)) || (right(dir) && left(curDir)) ||
           (up(dir) && down(curDir)) || (down(dir) && up(curDir));
}
