/*
 * Checks clip loading and the life of a playing sound, mostly without a sound device. The
 * fixture's tests drive an AudioSource, step the world by chosen amounts of time, and then read
 * from a recording backend what started, how long it lasted and whether it could be heard.
 * Declared clips and the resource root are shared by the whole process, so they are reset around
 * each fixture test. The last two tests go through the SDL mixer backend with SDL's dummy driver
 * instead, and are skipped when it will not open.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Paths.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// A 16-bit mono WAV of `seconds` of silence at 8 kHz.
void WriteWav(const std::filesystem::path& file, double seconds) {
    // The cast cuts to whole samples before doubling, so the byte count is always even: 1.25 s
    // gives 10000 samples and 20000 bytes.
    const std::uint32_t rate = 8000, bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // Counts what follows this field: 36 more header bytes and the samples, so 20036 for 1.25 s.
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    // The string carries its length, so the zero bytes are written out instead of ending the text.
    out << std::string(bytes, '\0');
}

class AudioTest : public ::testing::Test {
  protected:
    // The two clips are declared with a length and no sound, so the timing tests need no files.
    // Later tests count on the 0.5 s and 2 s given here. The listener matters as well: without one
    // nothing would be audible.
    AudioTest() {
        AudioClip::Reset();
        Paths::SetResourceRoot(tw.dataDir());
        AudioClip::Declare("Audio/Sound/Bomb", 0.5f);
        AudioClip::Declare("Audio/Sound/FiveSecondLeft", 2.0f);
        tw.world().CreateGameObject("ears").AddComponent<AudioListener>();
        tw.Step();
    }
    // Runs before tw is destroyed, so the clips and the root are reset while the world still
    // exists.
    ~AudioTest() override {
        AudioClip::Reset();
        Paths::ResetToDefaults();
    }
    AudioSource& Source(const char* name = "player") {
        AudioSource& s = tw.world().CreateGameObject(name).AddComponent<AudioSource>();
        return s;
    }
    // Dereferences the recorder without a check, so it suits a world whose audio service is
    // recording.
    RecordingAudioBackend& Recorder() { return *tw.world().Service<AudioService>().recorder(); }
    double Now() const { return AudioService::Now(); }

    TestWorld tw;
};

// Combo has a file and no declaration, Bomb a declaration and no file, so the two sources of a
// clip are tested apart. The failing loads return null and do not throw.
TEST_F(AudioTest, ClipsComeFromTheManifestOrTheFileAndMissingOnesAreNull) {
    WriteWav(tw.dataDir() / "Audio/Sound/Combo.wav", 1.25);
    const auto combo = AudioClip::Load("Audio/Sound/Combo");
    ASSERT_NE(combo, nullptr);
    EXPECT_NEAR(combo->length(), 1.25f, 1e-4f);
    EXPECT_FALSE(combo->silent());
    EXPECT_EQ(combo->name(), "Combo");
    EXPECT_EQ(AudioClip::Load("Audio/Sound/Combo"), combo);  // loaded once

    const auto bomb = AudioClip::Load("Audio/Sound/Bomb");
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->silent());
    EXPECT_FLOAT_EQ(bomb->length(), 0.5f);

    EXPECT_EQ(AudioClip::Load("Audio/Sound/Nothing"), nullptr);
    EXPECT_EQ(AudioClip::Load(""), nullptr);
    EXPECT_EQ(AudioClip::Load("../outside"), nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Refused path"));
}

// One-shots live beside the source's own clip: they neither set clip nor make isPlaying() true,
// and a new one does not cut off those before it.
TEST_F(AudioTest, OneShotsOverlapAndLeaveTheClipAlone) {
    AudioSource& s = Source();
    const auto bomb = AudioClip::Load("Audio/Sound/Bomb");
    s.PlayOneShot(bomb);
    s.PlayOneShot(bomb);
    EXPECT_EQ(s.clip, nullptr);
    EXPECT_FALSE(s.isPlaying());
    // The third shot starts 0.2 s in, while the first two, 0.5 s long, still have 0.3 s to go, so
    // three sound at once.
    tw.Step(1, 0.2);
    s.PlayOneShot(bomb);
    auto heard = Recorder().Audible("Bomb");
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_TRUE(heard[0].playing() && heard[1].playing() && heard[2].playing());
    tw.StepSeconds(1.0, 0.1);
    heard = Recorder().Audible("Bomb");
    // Read long after the end, the duration is still the clip's own 0.5 s, not the time since the
    // start.
    for (const auto& r : heard)
        EXPECT_NEAR(r.Duration(Now()), 0.5, 1e-6);
    EXPECT_NEAR(heard[2].start - heard[0].start, 0.2, 1e-6);
}

// Audible() keeps listing a sound that was once heard, even after it stops. The count of 1 further
// down is therefore the unmuted FiveSecondLeft, and staying at 1 proves that the later plays were
// not heard.
TEST_F(AudioTest, AMutedSourceIsRecordedButNotHeard) {
    AudioSource& s = Source();
    s.mute = true;
    s.PlayOneShot(AudioClip::Load("Audio/Sound/Bomb"));
    s.clip = AudioClip::Load("Audio/Sound/FiveSecondLeft");
    s.Play();
    // After 0.6 s the 0.5 s one-shot has ended and the 2 s clip has not, so lifting the mute can
    // reveal just one sound.
    tw.StepSeconds(0.6, 0.1);  // the one-shot is over
    EXPECT_EQ(Recorder().records().size(), 2u);
    EXPECT_TRUE(Recorder().Audible().empty());
    s.mute = false;  // heard from the next frame on
    tw.Step(1, 0.1);
    EXPECT_EQ(Recorder().Audible("FiveSecondLeft").size(), 1u);

    // A zero volume, and a scene with no listener, are unheard too.
    s.Stop();
    s.volume = 0.0f;
    s.Play();
    tw.Step();
    EXPECT_EQ(Recorder().Audible().size(), 1u);
    tw.world().DestroyImmediate(*tw.world().Find("ears"));
    s.volume = 1.0f;
    s.Play();
    tw.Step();
    EXPECT_EQ(Recorder().Audible().size(), 1u);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "no audio listener"));
}

TEST_F(AudioTest, ADelayedPlayStartsOnTimeAndCountsAsPlayingMeanwhile) {
    AudioSource& s = Source();
    s.clip = AudioClip::Load("Audio/Sound/FiveSecondLeft");
    s.loop = true;
    // Taken before the call, so the start can be compared with an exact moment and not with a
    // frame count.
    const double asked = Now();
    s.PlayDelayed(1.0f);
    EXPECT_TRUE(s.isPlaying());
    tw.StepSeconds(0.9, 0.1);
    EXPECT_TRUE(Recorder().records().empty());
    Time::SetTimeScale(0.0f);  // audio keeps real time
    // Brings the wait to 1.1 s with game time standing still. The last 0.1 s of the delay must run
    // out all the same.
    tw.StepSeconds(0.2, 0.1);
    Time::SetTimeScale(1.0f);
    ASSERT_EQ(Recorder().records().size(), 1u);
    EXPECT_NEAR(Recorder().records()[0].start, asked + 1.0, 1e-6);
    // About 3.1 s after the start, a clip of 2 s that did not loop would be over.
    tw.StepSeconds(3.0, 0.1);  // loops past its 2 s
    EXPECT_TRUE(Recorder().records()[0].playing());
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(Recorder().records()[0].playing());

    // Stop before the delay is over cancels it.
    s.PlayDelayed(0.5f);
    s.Stop();
    tw.StepSeconds(1.0, 0.1);
    // Still the one record from before: the cancelled play never reached the backend.
    EXPECT_EQ(Recorder().records().size(), 1u);
}

TEST_F(AudioTest, PauseHoldsTheClockAndDestroyingTheSourceEndsItsSounds) {
    AudioSource& s = Source();
    s.clip = AudioClip::Load("Audio/Sound/FiveSecondLeft");
    s.Play();
    tw.StepSeconds(0.5, 0.1);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    tw.StepSeconds(1.0, 0.1);
    EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
    s.UnPause();
    tw.StepSeconds(1.0, 0.1);
    EXPECT_TRUE(s.isPlaying());
    tw.StepSeconds(0.6, 0.1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_NEAR(Recorder().records()[0].Duration(Now()), 2.0, 1e-6);

    s.Play();
    // The source must not be used from here on; its record belongs to the backend and can still be
    // read.
    tw.world().Destroy(s.gameObject());
    tw.Step(2, 0.1);
    EXPECT_FALSE(Recorder().records()[1].playing());
}

TEST(SdlMixerAudio, PlaysThroughTheDummyDriverWithoutADevice) {
    TestWorld tw;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioClip::Reset();
    Paths::SetResourceRoot(tw.dataDir());
    WriteWav(tw.dataDir() / "Audio/Sound/Tap.wav", 0.2);
    tw.world().CreateGameObject("ears").AddComponent<AudioListener>();
    // The switch to the mixer comes before the first sound is played, so both plays below go
    // through it.
    AudioService& audio = tw.world().Service<AudioService>();
    if (!audio.UseSdlMixer()) GTEST_SKIP() << "SDL_mixer would not open the dummy driver";
    AudioSource& s = tw.world().CreateGameObject("player").AddComponent<AudioSource>();
    s.PlayOneShot(AudioClip::Load("Audio/Sound/Tap"));
    s.clip = AudioClip::Load("Audio/Sound/Tap");
    s.Play();
    s.Pause();
    s.UnPause();
    // Well past the clip's 0.2 s, so the mixer must have reported the end even after a pause and
    // resume in a row.
    tw.StepSeconds(0.5, 0.1);
    EXPECT_FALSE(s.isPlaying());
    AudioClip::Reset();
    Paths::ResetToDefaults();
}

// Drives the backend directly, without a source or an audio service, to test the helpers that make
// declared sounds in the background.
TEST(SdlMixerAudio, OpeningMakesEveryDeclaredSoundAndPlaysItWhenMade) {
    TestWorld tw;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioClip::Reset();
    AudioClip::Declare("Audio/Sound/Hum", 0.3f,
                       [](double s) { return Oscillator(WaveShape::Triangle).Render(220, s); });
    AudioClip::Declare("Audio/Sound/Quiet", 0.3f);  // no recipe: silent, nothing to make
    {
        SdlMixerAudioBackend mixer;
        if (!mixer.Open()) GTEST_SKIP() << "SDL_mixer would not open the dummy driver";
        Voice voice;
        voice.id = 1;
        voice.clip = AudioClip::Load("Audio/Sound/Hum");
        // Comes before WaitForSounds, so the sound may or may not be ready. The count must be 1 in
        // both cases, and 1 again after the wait; 2 would mean it was made twice.
        mixer.Start(voice, 0);  // waits for it if the helpers have not made it yet
        EXPECT_EQ(mixer.chunkCount(), 1u);
        mixer.WaitForSounds();
        EXPECT_EQ(mixer.chunkCount(), 1u);  // played from what was made, not made again
    }
    {
        // Nothing is asserted here: the test is that the destructor returns without a crash or a
        // hang.
        SdlMixerAudioBackend closedEarly;  // closes while its helpers may still be at work
        if (!closedEarly.Open()) GTEST_SKIP() << "SDL_mixer would not open the dummy driver";
    }
    AudioClip::Reset();
}

}  // namespace
