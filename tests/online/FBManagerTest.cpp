/*
 * Drives the manager in a test world with no login and checks that requests end quietly, that the
 * object is kept across scenes, and that a share leaves a form to read back. The tests add the
 * component to a game object, step the world by frames or seconds, then look at callback
 * arguments, the captured log and the form. A callback that must not run holds FAIL(), so its
 * silence is part of the check.
 */
#include "online/services/FBManager.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "online/services/FacebookMail.h"

using engine::LogLevel;
using engine::Value;

namespace {

TEST(FBManagerTest, NeverLoggedInAndFriendListsAnswerNothingAtOnce) {
    engine::TestWorld tw;
    FBManager::UpdateStage(12);  // no manager: no effect, no log line
    FBManager::GetGifts([](const std::vector<GiftRecieveInfo>*) { FAIL(); });
    EXPECT_TRUE(tw.log().Entries().empty());

    auto& m = tw.world().CreateGameObject("FB").AddComponent<FBManager>();
    EXPECT_FALSE(m.IsLoggedIn());
    int calls = 0;
    const auto expectNone = [&](const std::vector<FBFriend>* friends) {
        EXPECT_EQ(friends, nullptr);
        ++calls;
    };
    m.GetFriendsInGame(expectNone);
    m.GetNotInGameFriends(expectNone);
    EXPECT_EQ(calls, 2);
    m.GetFriendsInGame(nullptr);  // no callback is fine
    m.Invite({}, [](bool) { FAIL(); });
    m.SendGift({}, [](bool) { FAIL(); });
    // One more frame gives a postponed answer the chance to run, so the FAIL() callbacks above
    // cover late calls as well as immediate ones.
    tw.Step();
}

TEST(FBManagerTest, SurvivesSceneChangesOnceStarted) {
    engine::TestWorld tw;
    auto& go = tw.world().CreateGameObject("FB");
    go.AddComponent<FBManager>();
    go.AddComponent<FacebookMail>();
    EXPECT_FALSE(tw.world().IsKeptAcrossScenes(go));
    // The object is marked as kept during the first step, not when its components are added, hence
    // the check on both sides.
    tw.Step();
    EXPECT_TRUE(tw.world().IsKeptAcrossScenes(go));
}

TEST(FBManagerTest, ShareScorePreparesItsFormAfterTheWaitAndSendsNothing) {
    engine::TestWorld tw;
    auto& m = tw.world().CreateGameObject("FB").AddComponent<FBManager>();
    m.ShareScore(
        "I scored 300", [](bool) { FAIL(); }, 0.5f);
    // 0.4 s falls short of the 0.5 s wait; the next 0.2 s brings the total to 0.6 s and passes it.
    tw.StepSeconds(0.4);
    EXPECT_FALSE(m.lastShareForm());
    tw.StepSeconds(0.2);
    ASSERT_TRUE(m.lastShareForm());
    const auto* message = m.lastShareForm()->Find("message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->value, "I scored 300");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "I scored 300"));
}

TEST(FBFriendTest, NeedsTextIdAndName) {
    const FBFriend f({{"id", "42"}, {"name", "Ana"}, {"extra", 1}});
    EXPECT_EQ(f.id, "42");
    EXPECT_EQ(f.name, "Ana");
    // The cases lack the id, lack the name, and carry the id as the number 42 instead of text.
    const std::map<std::string, Value> bad[] = {
        {{"name", "Ana"}}, {{"id", "42"}}, {{"id", 42}, {"name", "Ana"}}};
    for (const auto& dict : bad)
        EXPECT_THROW(FBFriend{dict}, std::invalid_argument);
}

}  // namespace
