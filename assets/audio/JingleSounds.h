#pragma once
// Short musical cues: buttons, rewards, combos, stars, the end of a game, the count-down, the
// neon zap, the star sparkle and the trailer's sting.
#include "engine/audio/Waveform.h"

namespace assets::sound {

engine::Waveform ButtonClick(double seconds);
engine::Waveform CoinReward(double seconds);
engine::Waveform ComboRise(double seconds);
engine::Waveform Notification(double seconds);
// One, two or three rising bell notes; three end on a chord.
engine::Waveform Stars(int count, double seconds);
// The closing cadence, heard when a game ends, won or lost.
engine::Waveform EndOfGame(double seconds);
// Three beeps spread over the clip.
engine::Waveform CountDown(double seconds);
engine::Waveform NeonZap(double seconds);
engine::Waveform StarSparkle(double seconds);
engine::Waveform TrailerSting(double seconds);

}  // namespace assets::sound
