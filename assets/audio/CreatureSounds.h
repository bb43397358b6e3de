#pragma once
// The cats' and the dog's voices.
#include "engine/audio/Waveform.h"

namespace assets::sound {

engine::Waveform CatMeow(double seconds);      // a plain meow
engine::Waveform KittenMew(double seconds);    // short and high
engine::Waveform LongMeow(double seconds);     // low and drawn out
engine::Waveform ChirpMeow(double seconds);    // a rising "mrrp?"
engine::Waveform BalloonMeow(double seconds);  // high and squeaky
engine::Waveform KiteMeow(double seconds);     // a meow in the wind
engine::Waveform BearMeow(double seconds);     // deep and gruff
engine::Waveform SpringMeow(double seconds);   // a meow that wobbles like a spring
engine::Waveform RocketMeow(double seconds);   // a meow that takes off
engine::Waveform SweaterMeow(double seconds);  // soft and muffled
engine::Waveform Bark(double seconds);         // two woofs

}  // namespace assets::sound
