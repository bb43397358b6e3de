/*
 * Passes calls from level play on to the HUD, the timed effects, the tutorial and the objects
 * under the bottle container. The HUD is fetched again through Hud() on each call, and a call
 * whose target is missing does nothing or answers null, false or 0. The crash and scare calls work
 * in two steps: they copy the set into references, then test each entry again just before acting
 * on it.
 */
#include "play/PlayField.h"

#include <vector>

#include "engine/core/Ref.h"
#include "play/GamePlayManager.h"
#include "play/UseUserItemEffect.h"
#include "play/ZQPlayerController.h"
#include "play/effects/FrenzyEffect.h"
#include "play/effects/ThrowEffect.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/hud/UIComboEffect.h"
#include "ui/tutorial/Tutorial.h"
#include "world/animals/DogHandler.h"
#include "world/bottles/BottleHanlder.h"
#include "world/effects/BottleEffects.h"

namespace {

GameUIHandler* Hud() {
    const GamePlayManager* c = GamePlayManager::instance.get();
    return c ? c->uiContainer.get() : nullptr;
}

engine::GameObject* Container() {
    if (!ZQPlayerController::IsInstanceValid()) return nullptr;
    return ZQPlayerController::Instance()->bottleContainner.get();
}

// Active bottles under the container, held as references: a crash can add bottles (what
// they carry) and take them away (back to the pool) while the list is walked.
std::vector<engine::Ref<BottleHanlder>> Snapshot() {
    std::vector<engine::Ref<BottleHanlder>> out;
    if (engine::GameObject* c = Container())
        for (BottleHanlder* b : c->GetComponentsInChildren<BottleHanlder>())
            out.emplace_back(b);
    return out;
}

// A bottle that went back to the pool still exists, so a reference that is not null proves too
// little; the bottle must also be active.
bool Live(const engine::Ref<BottleHanlder>& b) {
    return b && b->gameObject().activeInHierarchy();
}

}  // namespace

// Bottles that a crash adds are not in the snapshot, so they are neither crashed nor counted. If
// five are in the snapshot and the first crash takes another one away, the answer is 4.
int PlayField::CrashAll(bool createInBottleObject, bool isLightning, eUseful usefulLighning) {
    int count = 0;
    for (const auto& b : Snapshot()) {
        if (!Live(b)) continue;
        b->onCrash(createInBottleObject, isLightning, usefulLighning);
        ++count;
    }
    return count;
}

int PlayField::CrashUseful() {
    int count = 0;
    for (const auto& b : Snapshot()) {
        // The kind is read when the bottle's turn comes, not when the snapshot is taken.
        if (!Live(b) || b->useFul != eUseful::Useful) continue;
        b->onCrash(true, true, eUseful::Useful);
        ++count;
    }
    return count;
}

// Uses the same test as CrashUseful, so a true answer means that a strike made straight afterwards
// crashes at least one bottle.
bool PlayField::HasUsefulBottle() {
    for (const auto& b : Snapshot())
        if (Live(b) && b->useFul == eUseful::Useful) return true;
    return false;
}

void PlayField::ScareDogs() {
    engine::GameObject* c = Container();
    if (!c) return;
    std::vector<engine::Ref<DogHandler>> dogs;
    for (DogHandler* d : c->GetComponentsInChildren<DogHandler>())
        dogs.emplace_back(d);
    // OnScare gets false here, where LevelPlayLinks::ScareDogs passes true, so the two calls are
    // not interchangeable.
    for (const auto& d : dogs)
        if (d && d->gameObject().activeInHierarchy()) d->OnScare(false, eAnimationTrigger::Stand);
}

void PlayField::InterruptEffects() {
    if (ThrowEffect::instance) ThrowEffect::instance->Interup(EffectID::None);
}

bool PlayField::FrozenClockRuns() {
    // An effect counts as running while its duration is above 0. The question goes to a static
    // method, so no instance is tested first.
    return ThrowEffect::DurationOf(EffectID::FrozenClock) > 0;
}

bool PlayField::FrenzyRuns() {
    return ThrowEffect::DurationOf(EffectID::Frenzy) > 0;
}

void PlayField::RestartFrenzyUI() {
    if (!ThrowEffect::instance) return;
    // The cast gives null both for a missing effect and for one of another type, and either way
    // there is no UI to restart.
    if (auto* frenzy =
            dynamic_cast<FrenzyEffect*>(ThrowEffect::instance->GetEffect(EffectID::Frenzy)))
        frenzy->ReStartUI();
}

engine::Transform* PlayField::HudTransform() {
    GameUIHandler* hud = Hud();
    return hud ? &hud->transform() : nullptr;
}

void PlayField::ShieldBreak() {
    if (GameUIHandler* hud = Hud()) hud->ShieldBreak();
}

void PlayField::UpdateBombShield() {
    if (GameUIHandler* hud = Hud()) hud->UpdateBombShield();
}

void PlayField::UpdateItemRequire(const std::string& key, int count) {
    if (GameUIHandler* hud = Hud()) hud->UpdateItemRequire(key, count);
}

void PlayField::ShowComboEffect(int combo, engine::Vector3 pos) {
    if (GameUIHandler* hud = Hud()) hud->ShowComboEffect(combo, pos);
}

void PlayField::ShowBottleEffect(const std::string& id) {
    if (GameUIHandler* hud = Hud()) hud->ShowBottleEffect(id);
}

void PlayField::ShowLightningBonus(int count) {
    // The HUD can exist without its combo banner, so both are tested.
    if (GameUIHandler* hud = Hud())
        if (UIComboEffect* combo = hud->largeCombo.get()) combo->ShowLightningBonus(count);
}

void PlayField::ShowX2Score(bool show) {
    if (GameUIHandler* hud = Hud())
        if (hud->x2Score) hud->x2Score->SetActive(show);
}

// The position is in screen points and is set as it is. A caller with a world position converts it
// first, as ZQPlayerController::OnFingerMoveEnd does.
void PlayField::PlaceComboBanner(engine::Vector3 screenPos) {
    if (GameUIHandler* hud = Hud())
        if (UIComboEffect* combo = hud->largeCombo.get()) combo->transform().SetPosition(screenPos);
}

void PlayField::OnPause() {
    if (GameUIHandler* hud = Hud()) hud->OnPause();
}

void PlayField::ResetHud() {
    if (GameUIHandler* hud = Hud()) hud->Reset();
}

void PlayField::ReplayReset() {
    if (GameUIHandler* hud = Hud()) hud->ReplayReset();
}

// Run without a parent finds the HUD again by itself, through HudTransform, and places the visual
// there.
void PlayField::RunLightningVisual() {
    if (GameUIHandler* hud = Hud())
        if (UseUserItemEffect* visual = hud->useLighting.get()) visual->Run();
}

// The flag is a static of the star effect. ScoreManager::AddScore reads it and clears it with the
// first positive score under double score.
bool PlayField::StarNextBottle() {
    return StarEffect::nextBottle;
}

void PlayField::SetStarNextBottle(bool value) {
    StarEffect::nextBottle = value;
}

void PlayField::ResetCrashBottle() {
    if (Tutorial::instance) Tutorial::instance->OnFingerLift();
}
