#include "online/services/FBManager.h"

#include "engine/core/Log.h"

void FBManager::GetNotInGameFriends(const FriendsCallback& callback) {
    if (callback) callback(nullptr);
}

void FBManager::GetFriendsInGame(const FriendsCallback& callback) {
    if (callback) callback(nullptr);
}

void FBManager::ShareScore(const std::string& message, const BoolCallback& callback, float time) {
    StartRoutine(WaitThenShare(message, time));
}

engine::Routine FBManager::WaitThenShare(std::string message, float time) {
    co_await engine::WaitForSeconds(time);
    StartRoutine(Share(std::move(message)));
}

engine::Routine FBManager::Share(std::string message) {
    co_await engine::WaitForEndOfFrame();
    // The screenshot field joins the form once the renderer offers a capture; the form is
    // never posted either way.
    engine::WebForm form;
    form.AddField("message", message);
    lastShareForm_ = std::move(form);
    engine::Log::Error(message);
}

void FBManager::Start() {
    engine::DontDestroyOnLoad(gameObject());
}
