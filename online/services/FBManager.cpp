/*
 * Answers friend queries with a null list and prepares a share form in two chained coroutines:
 * WaitThenShare sits out the delay, then Share builds the form and keeps it in lastShareForm_.
 */
#include "online/services/FBManager.h"

#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"

void FBManager::GetNotInGameFriends(const FriendsCallback& callback) {
    if (callback) callback(nullptr);
}

void FBManager::GetFriendsInGame(const FriendsCallback& callback) {
    if (callback) callback(nullptr);
}

void FBManager::ShareScore(const std::string& message, const BoolCallback& callback, float time) {
    StartRoutine(WaitThenShare(message, time));
}

// Takes the message by value because the coroutine frame must own it across the wait; a reference
// to the caller's string could dangle by then.
engine::Routine FBManager::WaitThenShare(std::string message, float time) {
    co_await engine::WaitForSeconds(time);
    StartRoutine(Share(std::move(message)));
}

engine::Routine FBManager::Share(std::string message) {
    co_await engine::WaitForEndOfFrame();
    // The form is never posted. Without a window (headless) there is no screenshot to add.
    engine::WebForm form;
    if (const auto image = engine::ScreenCapture::Capture(gameObject().world())) {
        const auto png = image->EncodeToPNG();
        form.AddBinaryData("image", std::string(png.begin(), png.end()), "InteractiveConsole.png",
                           "image/png");
    }
    form.AddField("message", message);
    // Replaces the form of an earlier share, so only the latest one is kept.
    lastShareForm_ = std::move(form);
    engine::Log::Error(message);
}

void FBManager::Start() {
    engine::DontDestroyOnLoad(gameObject());
}
