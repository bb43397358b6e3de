/*
 * Runs an EkAudioManager inside a test world whose audio backend records what is played instead of
 * being listened to. A test asks the manager for a sound or track, steps the world so that the
 * request reaches the backend, then counts the recorded plays. The sound and music locks come from
 * PlayerPrefs by way of the GameSettingManager singleton, so they are set through SetLocks and not
 * on the manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/EkAudioManager.h"
#include "app/GameSettingManager.h"
#include "cmd/GameRegistration.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

using engine::LogLevel;

namespace {

class EkAudioManagerTest : public ::testing::Test {
  protected:
    // Both locks are cleared here because the settings singleton outlives a single test. The
    // closing step gives the new components a first frame before the test body uses them.
    void SetUp() override {
        tavimor::RegisterAll();
        auto& go = tw.world().CreateGameObject("AudioManager");
        audio = &go.AddComponent<EkAudioManager>();
        go.AddComponent<engine::AudioListener>();
        SetLocks(false, false);
        tw.Step();
    }
    // Writing the prefs is not enough: Init has to read them again before the settings change.
    void SetLocks(bool sound, bool music) {
        engine::PlayerPrefs::SetInt("LockSound", sound ? 1 : 0);
        engine::PlayerPrefs::SetInt("LockMusic", music ? 1 : 0);
        GameSettingManager::Instance().Init();
    }
    engine::RecordingAudioBackend& rec() {
        return *tw.world().Service<engine::AudioService>().recorder();
    }
    // Filters the records by playing(), so two overlapping plays of one clip count as 2 and a
    // stopped loop as 0.
    std::size_t Playing(std::string_view clip) {
        std::size_t n = 0;
        for (const auto& r : rec().Audible(clip))
            n += r.playing() ? 1 : 0;
        return n;
    }
    engine::TestWorld tw;
    // Owned by its game object in the world, so it is valid only while that object lives.
    EkAudioManager* audio = nullptr;
};

TEST_F(EkAudioManagerTest, LockedOrNoneSoundsPlayNothingAndLogNothing) {
    EXPECT_FALSE(audio->PlaySound(SoundName::None));
    SetLocks(true, false);
    // Drops what was logged up to here, so the last check sees only entries from the two locked
    // calls.
    tw.log().Clear();
    EXPECT_FALSE(audio->PlaySound(SoundName::Bomb));
    EXPECT_FALSE(audio->PlaySound("Bomb"));
    tw.Step();
    EXPECT_TRUE(rec().Audible().empty());
    EXPECT_TRUE(tw.log().Entries().empty());
}

TEST_F(EkAudioManagerTest, OneShotsOverlapAndOnlyLoopsCanBeStopped) {
    EXPECT_TRUE(audio->PlaySound(SoundName::Bomb));
    EXPECT_TRUE(audio->PlaySound(SoundName::Bomb));
    tw.Step();
    EXPECT_EQ(Playing("Bomb"), 2u);
    // StopSound answers true here although both plays go on, so its result does not tell whether
    // anything was silenced.
    EXPECT_TRUE(audio->StopSound(SoundName::Bomb));
    tw.Step();
    EXPECT_EQ(Playing("Bomb"), 2u);  // one-shots run out by themselves

    EXPECT_TRUE(audio->PlaySound(SoundName::FiveSecondLeft, true));
    tw.Step();
    EXPECT_EQ(Playing("FiveSecondLeft"), 1u);
    EXPECT_TRUE(audio->StopSound(SoundName::FiveSecondLeft, 0.0f));
    tw.Step();
    EXPECT_EQ(Playing("FiveSecondLeft"), 0u);
    EXPECT_TRUE(audio->StopSound(SoundName::Sao));  // never played: nothing to stop
}

TEST_F(EkAudioManagerTest, DelayedLoopStartsOnTime) {
    audio->PlaySound(SoundName::Rainroofrain, true, 10.0f);
    // 9.9 s and then 10.1 s in total bracket the 10 s delay by a tenth on either side.
    tw.StepSeconds(9.9);
    EXPECT_EQ(Playing("Rainroofrain"), 0u);
    tw.StepSeconds(0.2);
    EXPECT_EQ(Playing("Rainroofrain"), 1u);
}

TEST_F(EkAudioManagerTest, MusicLockKeepsTheRequestedTrackForReplay) {
    SetLocks(false, true);
    // The refused call still records the name, and that is what ReplayMusic starts once the lock
    // is gone.
    EXPECT_FALSE(audio->PlayMusic(MusicName::Menu));
    EXPECT_EQ(audio->CurrentMusicName(), "Menu");
    SetLocks(false, false);
    EXPECT_TRUE(audio->ReplayMusic());
    tw.Step();
    EXPECT_EQ(Playing("Menu"), 1u);
    EXPECT_FLOAT_EQ(audio->musicPlayer()->GetVolume(), 1.0f);
}

TEST_F(EkAudioManagerTest, CurrentTrackIsNotRestartedButPlaysAgainAfterAPause) {
    audio->PlayMusic(MusicName::PlayingScreen);
    tw.StepSeconds(1.0);
    // The number of records is compared before and after, since a restart would add one while
    // IsPlaying would look the same.
    const auto starts = rec().Audible("PlayingScreen").size();
    EXPECT_TRUE(audio->PlayMusic(MusicName::PlayingScreen));
    tw.Step();
    EXPECT_EQ(rec().Audible("PlayingScreen").size(), starts);
    EXPECT_FALSE(audio->PauseMusic());
    tw.Step();
    EXPECT_FALSE(audio->musicPlayer()->IsPlaying());
    // A replayed level asks for its track again after the result dialog paused it.
    EXPECT_TRUE(audio->PlayMusic(MusicName::PlayingScreen));
    tw.Step();
    EXPECT_TRUE(audio->musicPlayer()->IsPlaying());
}

TEST_F(EkAudioManagerTest, ReplayBeforeAnyTrackLogsThePath) {
    // Unlike the locked case above, no name was ever requested, so there is nothing to replay.
    EXPECT_FALSE(audio->ReplayMusic());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "No Found Music File Name!!!Audio/Music/"));
}

TEST_F(EkAudioManagerTest, FadeOutStopsAfterTwentySteps) {
    audio->PlayMusic(MusicName::Menu);
    tw.Step();
    audio->StartRoutine(audio->StopMusicDelay(1.0f));
    // Halfway through the 1 s fade an even descent would be near 0.5, so 0.6 leaves some slack.
    // The second stretch ends at 1.1 s, just past the fade.
    tw.StepSeconds(0.5, 0.01);
    EXPECT_TRUE(audio->musicPlayer()->IsPlaying());
    EXPECT_LT(audio->musicPlayer()->GetVolume(), 0.6f);
    tw.StepSeconds(0.6, 0.01);
    EXPECT_FALSE(audio->musicPlayer()->IsPlaying());
    // The volume is back at full after the stop; otherwise a later track could start at the faded
    // level.
    EXPECT_FLOAT_EQ(audio->musicPlayer()->GetVolume(), 1.0f);
}

// The folder listed is the folder the clips come from: each file found loads as itself.
TEST_F(EkAudioManagerTest, LoadSoundAndMusicListAndLoadOneFolder) {
    // The resource root is process-wide, so it is kept here and put back at the end, with the
    // clips reset after each switch.
    const auto resources = engine::Paths::ResourceRoot();
    const auto root = tw.dataDir() / "res";
    engine::Paths::SetResourceRoot(root);
    engine::AudioClip::Reset();
    // The text file must be skipped, which leaves two sounds, and the subfolder becomes part of
    // the key: Cats/Meow.wav is found as Cats_Meow.
    for (const char* file : {"Audio/Sound/Boom.wav", "Audio/Sound/Cats/Meow.wav",
                             "Audio/Music/Menu.ogg", "Audio/Sound/notes.txt"}) {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "not audio";
    }
    audio->LoadSound();
    audio->LoadMusic();
    ASSERT_EQ(audio->LoadedSounds().size(), 2u);
    for (const char* key : {"Boom", "Cats_Meow"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(audio->LoadedSounds().count(key));
        ASSERT_TRUE(audio->LoadedSounds().at(key));
        // The files hold no real audio, so a clip counts as not silent without its content being
        // decodable.
        EXPECT_FALSE(audio->LoadedSounds().at(key)->silent());
    }
    ASSERT_EQ(audio->LoadedMusic().size(), 1u);
    ASSERT_TRUE(audio->LoadedMusic().at("Menu"));
    EXPECT_EQ(audio->LoadedMusic().at("Menu")->file(), root / "Audio/Music/Menu.ogg");
    engine::Paths::SetResourceRoot(resources);
    engine::AudioClip::Reset();
}

}  // namespace
