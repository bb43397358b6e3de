#pragma once
// Stands for the social-network features. The player is never logged in: the operations do
// nothing or hand their callback no result, and score sharing prepares a form it never
// sends. The object survives scene changes once it starts.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ManualSingletonMono.h"
#include "engine/services/WebForm.h"
#include "online/services/FBFriend.h"

struct GiftRecieveInfo;

class FBManager : public ManualSingletonMono<FBManager> {
  public:
    struct FBProfile {
        std::string id;
        std::string name;
        std::vector<FBFriend> friends;
    };

    // No list is a null pointer.
    using FriendsCallback = std::function<void(const std::vector<FBFriend>* friends)>;
    using GiftsCallback = std::function<void(const std::vector<GiftRecieveInfo>* gifts)>;
    using BoolCallback = std::function<void(bool)>;

    std::vector<std::string> permissions{"public_profile", "email", "user_friends"};
    static inline const std::string LOGIN_PERMISSIONS = "email,publish_actions,user_friends";
    std::optional<FBProfile> profile;
    std::optional<std::string> Gender;

    bool IsLoggedIn() const { return false; }
    // Need no registered manager; no effect.
    static void UpdateStage(int stage) {}
    static void GetGifts(const GiftsCallback& callback) {}

    void GetNotInGameFriends(const FriendsCallback& callback);
    void GetFriendsInGame(const FriendsCallback& callback);
    void Invite(const std::vector<FBFriend>& friends, const BoolCallback& callback) {}
    void SendGift(const std::vector<FBFriend>& friends, const BoolCallback& callback) {}
    void RecieveGift(const GiftRecieveInfo& gift, const BoolCallback& callback) {}
    void callLogin() {}
    void onInitCallback() {}
    void onHideGameCallback(bool isGameShown) {}

    // After `time` seconds of game time and the end of that frame, prepares the form that a
    // share would post. Nothing is sent and the callback is never called.
    void ShareScore(const std::string& message, const BoolCallback& callback, float time);
    // The prepared form of the last share (tests).
    const std::optional<engine::WebForm>& lastShareForm() const { return lastShareForm_; }

    void Start() override;

  private:
    engine::Routine WaitThenShare(std::string message, float time);
    engine::Routine Share(std::string message);
    std::optional<engine::WebForm> lastShareForm_;
};
