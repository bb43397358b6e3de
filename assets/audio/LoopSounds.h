#pragma once
// Sounds that loop while something lasts: clocks ticking in their bottles, the time running
// out, the fuse, steam, rain, the rattle of a bone. Each is exactly `seconds` long and joins
// its own start without a seam.
#include "engine/audio/Waveform.h"

namespace assets::sound {

engine::Waveform RedClockTicks(double seconds);     // a bright, cheerful tick-tock
engine::Waveform BlackClockTicks(double seconds);   // a heavy, dark tick-tock over a drone
engine::Waveform FrozenClockTicks(double seconds);  // slow icy ticks in a shimmer
engine::Waveform TenSecondsTicks(double seconds);   // a loud clock, twice a second
engine::Waveform FiveSecondsTicks(double seconds);  // faster, with a warning beep
engine::Waveform BoneRattle(double seconds);
engine::Waveform FuseHiss(double seconds);
engine::Waveform SteamHiss(double seconds);
engine::Waveform RainOnRoof(double seconds);

}  // namespace assets::sound
