#include "play/PlayField.h"

// The neighbours' classes are wired in as they land; until then each call is a safe no-op.
namespace {
bool starNextBottle = true;
}

int PlayField::CrashAll(bool, bool, eUseful) {
    return 0;
}
int PlayField::CrashUseful() {
    return 0;
}
void PlayField::ScareDogs() {}
bool PlayField::HasUsefulBottle() {
    return false;
}
void PlayField::InterruptEffects() {}
bool PlayField::FrozenClockRuns() {
    return false;
}
bool PlayField::FrenzyRuns() {
    return false;
}
void PlayField::RestartFrenzyUI() {}
engine::Transform* PlayField::HudTransform() {
    return nullptr;
}
void PlayField::ShieldBreak() {}
void PlayField::UpdateBombShield() {}
void PlayField::UpdateItemRequire(const std::string&, int) {}
void PlayField::ShowComboEffect(int, engine::Vector3) {}
void PlayField::ShowBottleEffect(const std::string&) {}
void PlayField::ShowLightningBonus(int) {}
void PlayField::ShowX2Score(bool) {}
void PlayField::PlaceComboBanner(engine::Vector3) {}
void PlayField::OnPause() {}
void PlayField::ResetHud() {}
void PlayField::ReplayReset() {}
void PlayField::RunLightningVisual() {}
bool PlayField::StarNextBottle() {
    return starNextBottle;
}
void PlayField::SetStarNextBottle(bool value) {
    starNextBottle = value;
}
void PlayField::ResetCrashBottle() {}
