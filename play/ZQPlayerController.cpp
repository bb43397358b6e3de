/*
 * Turns finger points into bottle hits and groups them into combos. Each move shifts the trail,
 * then either shows the lock effect or slices: FindBottles gathers the bottles near the point,
 * OnHitScreen hits them, and oldHit keeps the point for the next direction. AddCombo opens a timed
 * window that closes by timeout or when the movement ends, and its size goes to ScoreManager.
 * Combo and lock each keep their routine's handle, so that an early end can stop the pending wait.
 */
#include "play/ZQPlayerController.h"

#include <algorithm>

#include "app/EkAudioManager.h"
#include "data/GameConstant.h"
#include "data/ObjectPoolManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "play/GamePlayManager.h"
#include "play/PlayField.h"
#include "play/ScoreManager.h"
#include "world/bottles/BottleHanlder.h"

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
    // The argument true includes inactive children: OnFingerDown starts the particles before it
    // activates the trail object.
    auto* particles = trail->gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (!particles) return;
    if (play)
        particles->Play();
    else
        particles->Stop();
}

void ZQPlayerController::OnFingerDown(engine::Vector3 hitPoint) {
    // Cleared for each touch and set by OnHitScreen, so it tells whether the current touch has hit
    // a bottle.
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
        // Only x and y follow the finger; the trail keeps its own depth instead of taking that of
        // the touch surface.
        t.SetPosition({hitPoint.x, hitPoint.y, t.position().z});
    }
    // The trail already follows the finger before the level has started, but bottles are not hit
    // until then.
    if (!c->isStarted) return;
    if (isLockTouch) {
        LockedMove(hitPoint);
        return;
    }
    const engine::Vector2 p{hitPoint.x, hitPoint.y};
    FindBottles(p, found_);
    OnHitScreen(p, found_);  // it holds its own references before the first hit
    // Stored after the hits, because OnHitBottle measures the direction from the previous point.
    // Stored earlier, every direction would be zero.
    oldHit = p;
}

void ZQPlayerController::LockedMove(engine::Vector3 hitPoint) {
    // A lock without an effect name ignores the move silently.
    if (lockEffect.empty()) return;
    ObjectPoolManager::InstanceView("Game/GraphicEffect/" + lockEffect, hitPoint);
    if (lockEffect == "TouchIce" && EkAudioManager::IsInstanceValid())
        EkAudioManager::Instance()->PlaySound(SoundName::IceTap);
}

namespace {
int BottleMask() {
    // Looked up until the project names the layer; the fallback is the same layer.
    static int named = -1;
    if (named < 0) named = engine::LayerMask::NameToLayer(ZQPlayerController::kBottleLayer);
    return 1 << (named >= 0 ? named : GameConstant::bottleLayerList[0]);
}

// Looks only at earlier entries, so the first collider of an object passes. For colliders of
// objects A, B, A the answers are false, false, true.
bool SeenBefore(const std::vector<engine::Collider2D*>& colliders, std::size_t i) {
    for (std::size_t j = 0; j < i; ++j)
        if (&colliders[j]->gameObject() == &colliders[i]->gameObject()) return true;
    return false;
}
}  // namespace

BottleHanlder* ZQPlayerController::BottleOf(engine::GameObject& go) {
    // The key is a bare address, which a new object can take over after the old one is destroyed,
    // so the stored reference must still lead to this object. A null bottle is a valid answer too,
    // for an object without the component; only an entry whose bottle was destroyed is looked up
    // again.
    const auto it = known_.find(&go);
    if (it != known_.end() && it->second.object.get() == &go &&
        (it->second.bottle || !it->second.bottle.IsDestroyed()))
        return it->second.bottle.get();
    // Pooled bottles come back, so the table stays small; a flood of one-off objects is cut.
    if (known_.size() > 1024) known_.clear();
    BottleHanlder* b = go.GetComponent<BottleHanlder>();
    known_[&go] = KnownObject{engine::Ref<engine::GameObject>(&go), engine::Ref<BottleHanlder>(b)};
    return b;
}

void ZQPlayerController::FindBottles(engine::Vector2 point, BottleMap& bottles) {
    bottles.clear();
    engine::Physics2D::OverlapCircleAll(point, kSliceRadius, colliders_, BottleMask());
    const auto& colliders = colliders_;
    if (colliders.empty()) return;
    // Takes the last collider found, before repeats and objects without a bottle are dropped. If
    // nothing is found the old position stays, and the combo is later reported there.
    const engine::Vector3 last = colliders.back()->transform().position();
    lastBottleHit = {last.x, last.y};
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        // One entry per object, however many of its colliders were found.
        if (SeenBefore(colliders, i)) continue;
        BottleHanlder* b = BottleOf(colliders[i]->gameObject());
        if (!b) continue;
        // Two kinds can share an id: the later one takes the earlier one's place.
        const auto same = std::find_if(bottles.begin(), bottles.end(),
                                       [b](const auto& e) { return e.first == b->generateID; });
        if (same != bottles.end())
            same->second = b;
        else
            bottles.emplace_back(b->generateID, b);
    }
}

void ZQPlayerController::OnHitScreen(engine::Vector2 hitPoint, const BottleMap& listID) {
    // A hit can crash a bottle and so change the field: each bottle is checked before its hit.
    std::vector<engine::Ref<BottleHanlder>> hold;
    hold.reserve(listID.size());
    for (const auto& entry : listID)
        hold.emplace_back(entry.second);
    for (const auto& bottle : hold) {
        if (!bottle || !bottle->gameObject().activeInHierarchy()) continue;
        OnHitBottle(*bottle, hitPoint);
        hitAnything = true;
    }
}

void ZQPlayerController::OnHitBottle(BottleHanlder& bottle, engine::Vector2 hitPoint) {
    const engine::Vector2 move = hitPoint - oldHit;
    // A move of length zero has no direction and cannot be normalized, so the bottle gets a zero
    // vector. A move from (1, 1) to (4, 5) is (3, 4) and gives (0.6, 0.8).
    const engine::Vector2 dir = move.sqrMagnitude() > 0 ? move.normalized() : engine::Vector2{};
    bottle.OnHit(dir);
}

void ZQPlayerController::ProcessBottleByID(engine::Vector2 hitPoint,
                                           const std::vector<int>& genIDs) {
    const engine::GameObject* container = bottleContainner.get();
    if (!container) return;
    for (const int id : genIDs) {
        // The bottles are fetched again for each id because a hit can change the field. Only the
        // first match is hit, and the break leaves the list before a pointer made stale by that
        // hit could be used.
        for (BottleHanlder* b : container->GetComponentsInChildren<BottleHanlder>()) {
            if (b->generateID != id) continue;
            OnHitBottle(*b, hitPoint);
            break;
        }
    }
}

void ZQPlayerController::AddCombo() {
    // Only the call that opens the combo starts the timer; later calls raise the count without
    // extending the window.
    if (!isOnCombo) comboRoutine = StartRoutine(ComboTime());
    combo += 1;
}

engine::Routine ZQPlayerController::ComboTime() {
    canCombo = true;
    isOnCombo = true;
    // The swipe direction is taken once, when the window opens, and CheckDir compares against it
    // until the window runs out.
    curDir = engine::GestureRecognizer::GetSwipeDirection(oldHit);
    co_await engine::WaitForSeconds(kComboWindow);
    canCombo = false;
    curDir = engine::SwipeDirection::None;
    // Keep this step last: it leads to EndCombo, which can stop this very routine.
    UpdateCombo();
}

void ZQPlayerController::UpdateCombo() {
    // Both the timeout and the end of the movement come here. The first one reports the combo and
    // clears the flag, so the second cannot report it again.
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
    // The banner is moved before UpdateCombo, because that call is what shows it. The last hit is
    // a world position and the banner needs screen points.
    if (combo > 1 && canCombo) {
        if (engine::Camera* cam = engine::Camera::main())
            PlayField::PlaceComboBanner(
                cam->WorldToScreenPoint({lastBottleHit.x, lastBottleHit.y, 0}));
    }
    UpdateCombo();
    // UpdateCombo returns early when no combo is open, so the count and the timer are cleared here
    // for that case too.
    combo = 0;
    if (comboRoutine.IsRunning()) StopRoutine(comboRoutine);
    isOnCombo = false;
}

void ZQPlayerController::LockTouch(const std::string& effect, float time) {
    // A lock in force is neither extended nor given another effect: a 5 second lock asked for 1
    // second into a 3 second one changes nothing.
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
    // The wait must be stopped on an early unlock, or it would end a later lock too soon. If a 5
    // second lock is reset after 2 seconds and a new one starts at 3, the old wait would release
    // it at 5 instead of 8.
    if (isLockTouch && lockRoutine.IsRunning()) StopRoutine(lockRoutine);
    isLockTouch = false;
    lockEffect.clear();
}

// True when the two directions oppose each other on at least one axis. UpperLeft against LowerLeft
// is true, since up meets down; Left against UpperLeft is false. None belongs to no group, so
// without an open window the answer is false.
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
