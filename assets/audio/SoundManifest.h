#pragma once
// Every sound and music clip the game plays, each made by a recipe of our own.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Waveform.h"

namespace assets {

struct SoundRecipe {
    std::string path;  // "Audio/Sound/Bomb"
    float seconds;
    bool loop;
    float loudness;  // the RMS of its loudest 50 ms, which balances the clips against each other
    std::function<engine::Waveform(double seconds)> make;
};

// The table: one entry per clip.
const std::vector<SoundRecipe>& SoundRecipes();
// A recipe's clip as it is played: made, its ends clean (a loop starts and ends next to zero,
// a one-shot fades in and out over a few milliseconds) and levelled to its loudness.
engine::Waveform MakeSound(const SoundRecipe& recipe, double seconds);
// Declares every clip with its length and recipe.
void RegisterSoundManifest();

}  // namespace assets
