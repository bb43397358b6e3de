/*
 * Lists the game's clips as recipes and hands them to the engine. RegisterSoundManifest declares
 * each table entry with a closure; when that is called with a length, MakeSound runs the recipe,
 * cleans the ends and levels the result. The table is built once and the closures refer into it,
 * so its entries must stay where they are. Small factories fill it, deriving each path from an
 * enumerator.
 */
#include "assets/audio/SoundManifest.h"

#include "app/SoundName.h"
#include "assets/audio/CreatureSounds.h"
#include "assets/audio/ImpactSounds.h"
#include "assets/audio/JingleSounds.h"
#include "assets/audio/LoopSounds.h"
#include "assets/audio/Tunes.h"
#include "engine/audio/AudioClip.h"

namespace assets {
namespace {

using namespace sound;
using Recipe = std::function<engine::Waveform(double)>;

// How loud each kind of clip is heard: effects on top, voices a little under, the loops that
// play behind the game and the music lower still.
constexpr float kEffect = 0.25f;
constexpr float kVoice = 0.22f;
constexpr float kCue = 0.18f;
constexpr float kLoop = 0.13f;
// Against effects at 0.25, 0.10 puts the music about 8 dB lower.
constexpr float kMusic = 0.10f;
// Headroom: no clip peaks above -1 dB, so several together clip less.
constexpr float kMaxPeak = 0.89f;

// The path ends in the enumerator's own spelling, so renaming an enumerator renames its clip.
SoundRecipe Once(SoundName name, float seconds, float loudness, Recipe make) {
    return {"Audio/Sound/" + engine::EnumName(name), seconds, false, loudness, std::move(make)};
}

SoundRecipe Loop(SoundName name, float seconds, float loudness, Recipe make) {
    return {"Audio/Sound/" + engine::EnumName(name), seconds, true, loudness, std::move(make)};
}

SoundRecipe Music(MusicName name, float seconds, Recipe make) {
    return {"Audio/Music/" + engine::EnumName(name), seconds, true, kMusic, std::move(make)};
}

// A recipe takes only a length, so the seed is captured by value and outlives this call.
Recipe Glass(std::uint64_t seed) {
    return [seed](double s) { return GlassBreak(seed, s); };
}

Recipe StarCount(int count) {
    return [count](double s) { return Stars(count, s); };
}

Recipe Rolling(bool sparkle) {
    return [sparkle](double s) { return Roll(s, sparkle); };
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
    using S = SoundName;
    // Built on the first call and kept until the program ends. Lengths set the rhythm of loops: 2
    // s holds a whole number of quarter, half and full-second ticks, and a tune divides its length
    // by 64, so 16.0 s makes an eighth note 0.25 s and 12.8 s makes it 0.2 s.
    static const std::vector<SoundRecipe> table = {
        Loop(S::BlackClock_loop, 2.0f, kLoop, BlackClockTicks),
        Once(S::Bomb, 1.2f, kEffect, Boom),
        Loop(S::Bone_loop, 2.0f, kLoop, BoneRattle),
        Once(S::CatRandom1, 0.7f, kVoice, CatMeow),
        Once(S::CatRandom3, 0.45f, kVoice, KittenMew),
        Once(S::CatRandom4, 0.8f, kVoice, LongMeow),
        Once(S::CatRandom5, 0.5f, kVoice, ChirpMeow),
        Once(S::Chaivo1, 0.6f, kEffect, Glass(1)),
        Once(S::Chaivo2, 0.6f, kEffect, Glass(2)),
        Once(S::Chaivo3, 0.6f, kEffect, Glass(3)),
        Once(S::Chaivo4, 0.6f, kEffect, Glass(4)),
        Once(S::count_3_2_1, 2.4f, kCue, CountDown),
        Once(S::Dog1, 0.6f, kVoice, Bark),
        Once(S::endgame, 1.6f, kCue, EndOfGame),
        Loop(S::FiveSecondLeft, 2.0f, kLoop, FiveSecondsTicks),
        Loop(S::FrozenClock_loop, 2.0f, kLoop, FrozenClockTicks),
        Once(S::GetReward, 0.6f, kCue, CoinReward),
        Once(S::IceBottle, 0.7f, kEffect, IceShatter),
        Once(S::IceTap, 0.3f, kCue, IceTink),
        Once(S::MeoBong, 0.65f, kVoice, BalloonMeow),
        Once(S::MeoDieu, 0.8f, kVoice, KiteMeow),
        Once(S::MeoGau, 0.8f, kVoice, BearMeow),
        Once(S::meogau_lan, 1.0f, kEffect, Rolling(false)),
        Once(S::Meoloxo_bung, 0.5f, kEffect, SpringBoing),
        Once(S::MeooLoXo, 0.7f, kVoice, SpringMeow),
        Once(S::MeoTenLua, 0.9f, kVoice, RocketMeow),
        Loop(S::Slow_Burning_Fuse, 2.0f, kLoop, FuseHiss),
        Once(S::Meovang_lan, 1.0f, kEffect, Rolling(true)),
        Once(S::Meo_Nau_Trui, 0.65f, kVoice, SweaterMeow),
        Once(S::Neon, 0.6f, kEffect, NeonZap),
        Once(S::Notification, 0.7f, kCue, Notification),
        Once(S::OneStar, 0.8f, kCue, StarCount(1)),
        Once(S::PressButton, 0.12f, kCue, ButtonClick),
        Loop(S::RedClock_Loop, 2.0f, kLoop, RedClockTicks),
        Once(S::Sao, 0.8f, kEffect, StarSparkle),
        Once(S::Set, 0.35f, kEffect, SliceSwoosh),
        Loop(S::SteamLoop, 2.0f, kLoop, SteamHiss),
        Once(S::Tenlua, 1.2f, kEffect, RocketLaunch),
        Loop(S::TenSecondleft, 2.0f, kLoop, TenSecondsTicks),
        Once(S::ThreeStar, 1.4f, kCue, StarCount(3)),
        Once(S::Trailer, 3.0f, kCue, TrailerSting),
        Once(S::TwoStar, 1.0f, kCue, StarCount(2)),
        Once(S::Combo, 0.6f, kEffect, ComboRise),
        Loop(S::Rainroofrain, 2.0f, kLoop, RainOnRoof),
        Music(MusicName::Menu, 16.0f, MenuTune),
        Music(MusicName::PlayingScreen, 12.8f, PlayingTune),
    };
    return table;
}

// The recipe gets the caller's `seconds`; recipe.seconds is not read here.
engine::Waveform MakeSound(const SoundRecipe& recipe, double seconds) {
    engine::Waveform wave = recipe.make(seconds);
    // A loop must not fade, as the dip would be heard at every repeat, while a one-shot needs the
    // fade to avoid a click at its ends. Levelling comes last, so it works on the clip as it will
    // be played.
    if (recipe.loop)
        wave.StartAtZeroCrossing(0.03);
    else
        wave.FadeEdges(0.002, 0.015);
    return wave.Balance(recipe.loudness, kMaxPeak);
}

void RegisterSoundManifest() {
    // The closure holds its entry by reference, which stays valid because the entry lies in the
    // static table; looping over copies would leave it dangling.
    for (const SoundRecipe& recipe : SoundRecipes())
        engine::AudioClip::Declare(recipe.path, recipe.seconds, [&recipe](double seconds) {
            return MakeSound(recipe, seconds);
        });
}

}  // namespace assets
