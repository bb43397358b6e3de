#pragma once
// Breaks, blasts and movements: glass, ice, the bomb, the slice, the rocket, springs and rolls.
#include <cstdint>

#include "engine/audio/Waveform.h"

namespace assets::sound {

// A bottle shattering; each seed breaks it differently.
engine::Waveform GlassBreak(std::uint64_t seed, double seconds);
engine::Waveform IceShatter(double seconds);
engine::Waveform IceTink(double seconds);
engine::Waveform Boom(double seconds);
// The blade through the bottle: a fast swoosh ending in a snap.
engine::Waveform SliceSwoosh(double seconds);
engine::Waveform RocketLaunch(double seconds);
engine::Waveform SpringBoing(double seconds);
// Something heavy rolling along the floor; `sparkle` adds a glint of coins.
engine::Waveform Roll(double seconds, bool sparkle);

}  // namespace assets::sound
