/*
 * Checks that GameSettingManager takes its locks and language from PlayerPrefs on Init and that
 * toggled locks are still there after the store is closed and reopened.
 */
#include <gtest/gtest.h>

#include "app/GameSettingManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

using engine::PlayerPrefs;

namespace {

TEST(GameSettingManagerTest, ReadsStoredSettingsAsGiven) {
    struct Case {
        int lockSound, lockMusic, language;
        bool sound, music;
        int lang;
    };
    const Case cases[] = {
        {0, 0, 0, false, false, 0},  // fresh install reads as stored zeros
        {1, 2, 1, true, true, 1},    // any non-zero lock is locked
        {0, 0, 7, false, false, 7},  // an unknown language is kept as it is
    };
    // Each case gets its own world, and Init must follow the writes because the settings singleton
    // is shared by all cases.
    for (const auto& c : cases) {
        engine::TestWorld tw;
        PlayerPrefs::SetInt("LockSound", c.lockSound);
        PlayerPrefs::SetInt("LockMusic", c.lockMusic);
        PlayerPrefs::SetInt("Language", c.language);
        auto& s = GameSettingManager::Instance();
        s.Init();
        EXPECT_EQ(s.LockSound(), c.sound);
        EXPECT_EQ(s.LockMusic(), c.music);
        EXPECT_EQ(static_cast<int>(s.Language()), c.lang);
    }
    EXPECT_EQ(EkLocalizationManager::GetString(42), "");
}

TEST(GameSettingManagerTest, TogglesPersistAcrossARestart) {
    engine::TestWorld tw;
    const auto file = (tw.dataDir() / "prefs.sqlite").string();
    ASSERT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::SetInt("LockMusic", 2);
    PlayerPrefs::Save();
    auto& s = GameSettingManager::Instance();
    s.Init();
    s.ChangeLockMusic();  // 2 reads as locked, so the first toggle unlocks
    s.ChangeLockSound();
    s.ChangeLockSound();
    s.ChangeLockSound();
    // Nothing calls Save after the toggles, so they must reach the file through the toggles
    // themselves or through Close.
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(file));
    // The same singleton is read again to stand for a restart. Three sound toggles from unlocked
    // end locked, and the music lock is stored as 0 in place of 2.
    s.Init();
    EXPECT_FALSE(s.LockMusic());
    EXPECT_TRUE(s.LockSound());
    EXPECT_EQ(PlayerPrefs::GetInt("LockMusic"), 0);
    PlayerPrefs::Close();
}

}  // namespace
