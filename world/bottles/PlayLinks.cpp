#include "world/bottles/PlayLinks.h"

#include "world/bottles/BottleHanlder.h"

bool PlayLinks::TutorialHoldsCrashes() {
    return false;
}

std::vector<engine::Ref<BottleHanlder>> PlayLinks::HoldCrash(BottleHanlder& bottle) {
    return {engine::Ref<BottleHanlder>(&bottle)};
}

void PlayLinks::CountCrash(const BottleHanlder&, bool) {}
void PlayLinks::CountTutorialCrash(BottleHanlder&) {}
int PlayLinks::AddScore(int) {
    return 0;
}
void PlayLinks::MinusScore() {}
void PlayLinks::ShakeCamera(float, float) {}
void PlayLinks::AddSkipBottleCount(const engine::Vector3&) {}
void PlayLinks::Bomb() {}
void PlayLinks::MinusBomb() {}
void PlayLinks::Flash() {}
void PlayLinks::AddEffect(const std::string&) {}
void PlayLinks::AddGameFisnishTime(float) {}
void PlayLinks::ShowEffect(const std::string&) {}
void PlayLinks::Multi_Score(float) {}
void PlayLinks::ThrowEffect(int, int) {}
void PlayLinks::LockTouch(const std::string&, float) {}
void PlayLinks::ShowScreenLighting() {}
std::vector<engine::Ref<BottleHanlder>> PlayLinks::FieldBottles() {
    return {};
}
bool PlayLinks::CanCreateDog() {
    return true;
}
