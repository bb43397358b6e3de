#include "play/GamePlayManager.h"

#include "engine/core/Log.h"

void GamePlayManager::Awake() {
    instance = engine::Ref<GamePlayManager>(this);
}

void GamePlayManager::Init() {
    ++initCount;
}

void GamePlayManager::StartGame() {
    ++startCount;
}

void GamePlayManager::FadeFinish() {
    StartGame();
}
