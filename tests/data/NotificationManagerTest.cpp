/*
 * Checks the notification inbox: what it files, what it refuses as a repeat, the text a
 * notification shows and the count it announces. The fixture puts a fresh inbox into a test world
 * and records each number sent by updateNotification. Achievement texts depend on a table held
 * statically by ConfigManager, so that is reset before and after each test.
 */
#include "data/NotificationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/Register.h"
#include "engine/testing/TestWorld.h"

class NotificationManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterData();
        ConfigManager::Reset();
        inbox = &world.world().CreateGameObject("Inbox").AddComponent<NotificationManager>();
        // Keeps the announced counts in order, so a test can also see that a refused item
        // announced nothing.
        inbox->updateNotification.Add([this](int n) { counts.push_back(n); });
    }
    void TearDown() override { ConfigManager::Reset(); }
    void AddGift(const GiftRecieveInfo& gift) { inbox->AddGift(gift); }

    engine::TestWorld world;
    NotificationManager* inbox = nullptr;
    std::vector<int> counts;
};

namespace {

using engine::LogLevel;

TEST_F(NotificationManagerTest, EachKindIsFiledOncePerId) {
    inbox->AddAchievement(7);
    inbox->AddAchievement(7);
    // The second call with id 7 files nothing and announces nothing.
    EXPECT_EQ(counts, std::vector<int>{1});
    inbox->AddDailyReward();
    inbox->AddDailyReward();
    inbox->AddAchievement(8);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));

    // The id decides: the second gift is refused although its sender differs. Filed by the end are
    // 7, the daily reward, 8, g1 and G1, which makes 5 and puts g1 at position 3.
    AddGift(GiftRecieveInfo("g1", "s1", "Lan"));
    AddGift(GiftRecieveInfo("g1", "s2", "Minh"));
    AddGift(GiftRecieveInfo("G1", "s2", "Minh"));  // ids compare case-sensitively
    ASSERT_EQ(inbox->GetCount(), 5);
    EXPECT_EQ(inbox->GetAll()[3]->GetText(),
              "[Lan] has just sent you 1 playing turn! Have you returned the favor?");

    const auto daily = inbox->GetAll()[1];
    EXPECT_EQ(daily->type, eNotificationType::DailyReward);
    inbox->Remove(daily);
    EXPECT_EQ(inbox->GetCount(), 4);
    EXPECT_EQ(counts.back(), 4);
    inbox->AddDailyReward();  // gone, so it may be filed again
    EXPECT_EQ(inbox->GetCount(), 5);
}

TEST_F(NotificationManagerTest, Texts) {
    EXPECT_EQ(NotificationData(std::monostate{}, eNotificationType::DailyReward).GetText(),
              "Have a great day! Your daily reward is here!");
    EXPECT_EQ(NotificationData(std::string("hello"), eNotificationType::Info).GetText(), "hello");

    // The achievement table is missing, or loaded empty, in normal play: no text, no crash.
    const NotificationData unlocked(5, eNotificationType::Achievement);
    EXPECT_EQ(unlocked.GetText(), "");
    ConfigManager::configAchievement = std::make_shared<ConfigAchievement>();
    ConfigManager::configAchievement->LoadFromString("header");
    EXPECT_EQ(unlocked.GetText(), "");
    // One warning for the missing table and one for the empty one. The search text leaves out the
    // first letter, so it matches either case.
    EXPECT_EQ(world.log().Count(LogLevel::Warning, "chievement"), 2);

    // Records (with their index) once the table holds some.
    ConfigManager::configAchievement->Clear();
    // The records go in before the load, which reads none itself but builds their index.
    ConfigManager::configAchievement->SetRecords(
        {std::make_shared<ConfigAchievementRecord>(ConfigAchievementRecord{5, 1, "", 0, "", ""}),
         std::make_shared<ConfigAchievementRecord>(
             ConfigAchievementRecord{6, 100, "", 0, "", ""})});
    ConfigManager::configAchievement->LoadFromString("header");
    EXPECT_EQ(unlocked.GetText(),
              "New Achievement Unlocked!\n\r\n\rEnjoy our congratulations gifts!");
    EXPECT_EQ(unlocked.GetAchievement()->id, 5);
    EXPECT_EQ(NotificationData(6, eNotificationType::Achievement).GetText(), "");  // group 100
    EXPECT_EQ(NotificationData(9, eNotificationType::Achievement).GetText(), "");  // no record
    EXPECT_EQ(NotificationData(std::monostate{}, eNotificationType::DailyReward).GetAchievement(),
              nullptr);
}

TEST_F(NotificationManagerTest, GiftsFromThePlatformNeverArrive) {
    inbox->GetGifts();
    // One step gives a delayed answer the chance to arrive before the check that none did.
    world.Step();
    EXPECT_EQ(inbox->GetCount(), 0);
    EXPECT_TRUE(counts.empty());
}

}  // namespace
