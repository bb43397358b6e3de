#pragma once
// The two music loops. Eight bars each, their tempo set by the clip's length, so that the
// last bar runs into the first without a seam.
#include "engine/audio/Waveform.h"

namespace assets::sound {

engine::Waveform MenuTune(double seconds);     // easy-going, in C major
engine::Waveform PlayingTune(double seconds);  // driving, in A minor

}  // namespace assets::sound
