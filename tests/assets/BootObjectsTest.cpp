/*
 * Starts the game from its splash scene inside a TestWorld, lets it reach the title, and checks
 * which managers outlive scene changes and what a quit writes to PlayerPrefs. Registration and
 * settings have to be in place before the first scene loads, so SetUp does both and Boot only
 * loads and steps. The user record, credentials and preferences are reached through static access
 * and not through the world, which is why TearDown resets the first two.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/EkAudioManager.h"
#include "app/ZQLoadingManager.h"
#include "app/ZQSceneManager.h"
#include "app/ZQScenes.h"
#include "cmd/GameRegistration.h"
#include "data/Achievement.h"
#include "data/NotificationManager.h"
#include "data/ProfileManager.h"
#include "data/StaminaCounter.h"
#include "data/UserData.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "online/messages/MessageManager.h"
#include "online/messages/MessageProcess.h"
#include "online/messages/NetworkConfigComp.h"
#include "online/services/FBManager.h"
#include "online/services/FirebaseManager.h"
#include "world/effects/ParticleManager.h"

#include "TestSettings.h"

using engine::SceneManager;

namespace {

class BootObjectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();
        assets_test::UseDeploymentSettings();
        engine::PlayerPrefs::SetString("PlayIntro", "true");
    }
    // Runs before the fixture's members are destroyed, so the record is released while the world
    // still exists.
    void TearDown() override {
        UserData::instance.reset();
        engine::CredentialStore::Reset();
    }

    // The limit of 1200 turns a scene that never arrives into a false result instead of an endless
    // loop.
    bool Reach(std::string_view scene) {
        return tw.StepUntil([&] { return SceneManager::GetActiveScene().name == scene; }, 1200);
    }
    // Boots as the game does and arrives at the title scene.
    void Boot() {
        SceneManager::LoadSceneImmediate(std::string(ZQScenes::Splash));
        tw.Step();
        // Checked while the splash scene is up, since this manager is gone once later scenes have
        // loaded.
        ASSERT_TRUE(FirebaseManager::IsInstanceValid());
        ASSERT_TRUE(Reach(ZQScenes::MainMenu));
        // The scene is already active here; the extra steps let its first frames run before a test
        // looks at it.
        tw.Step(30);
    }
    template <typename T>
    std::size_t Count() {
        return tw.world().FindObjectsOfType<T>().size();
    }
    engine::TestWorld tw;
};

TEST_F(BootObjectsTest, TheBootedGameKeepsOneOfEachManagerAcrossScenes) {
    Boot();
    ZQSceneManager::Instance()->LoadSceneWithLoading(std::string(ZQScenes::Map), engine::Value(),
                                                     0.0f);
    ASSERT_TRUE(Reach(ZQScenes::Map));
    tw.Step(30);
    // Exactly one catches both mistakes: 0 means a manager was lost with its scene, 2 means a
    // later scene added a second one.
    EXPECT_EQ(Count<ZQSceneManager>(), 1u);
    EXPECT_EQ(Count<ZQLoadingManager>(), 1u);
    EXPECT_EQ(Count<EkAudioManager>(), 1u);
    EXPECT_EQ(Count<engine::AudioListener>(), 1u);
    EXPECT_EQ(Count<ParticleManager>(), 1u);
    EXPECT_EQ(Count<StaminaCounter>(), 1u);
    EXPECT_EQ(Count<NetworkConfigComp>(), 1u);
    EXPECT_EQ(Count<MessageProcess>(), 1u);
    EXPECT_EQ(Count<FBManager>(), 1u);
    EXPECT_EQ(Count<ProfileManager>(), 1u);
    EXPECT_EQ(Count<NotificationManager>(), 1u);
    EXPECT_EQ(Count<Achievement>(), 1u);
    // The backend can be reached: both halves registered with the message facade.
    EXPECT_NE(MessageManager::networkConfig, nullptr);
    EXPECT_NE(MessageManager::messageProcess, nullptr);
    // The Firebase manager stays with the boot scene.
    EXPECT_EQ(Count<FirebaseManager>(), 0u);
    EXPECT_FALSE(FirebaseManager::IsInstanceValid());
}

TEST_F(BootObjectsTest, ACoinChangeIsSavedAtQuit) {
    Boot();
    // Must come before the record is used, because the next line dereferences the instance.
    UserData::Init();  // as the title screen does
    const int before = UserData::instance->coin;
    UserData::instance->AddCoin(25);
    // AddCoin changes only the record in memory. The default is the old amount, so this passes
    // whether the key is absent or still holds the earlier value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coin", before), before);
    tw.world().SendApplicationQuit();
    // The default is now 0, so a key that was never written reads as 0 and not as the new total.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("coin", 0), before + 25);
}

TEST_F(BootObjectsTest, AQuitBeforeTheRecordIsLoadedSavesNothingAndLogsNoError) {
    // Still on the boot scene: the title, whose start loads the record, has not come yet.
    SceneManager::LoadSceneImmediate(std::string(ZQScenes::Splash));
    tw.Step();
    // Precondition of the test: the quit handlers must meet a null record, not a loaded one.
    ASSERT_FALSE(UserData::instance);
    tw.world().SendApplicationQuit();
    EXPECT_TRUE(tw.log().Messages(engine::LogLevel::Error).empty());
    // Saving without a record would store a coin amount that never came from the player's data.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("coin"));
}

}  // namespace
