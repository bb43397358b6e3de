#pragma once
// Small helpers the sound recipes are written with: notes, tones, filtered noise bursts and a
// few instruments (bell, pluck, drum). Every helper returns a fresh waveform to mix.
#include <cstdint>
#include <string_view>

#include "engine/audio/Envelope.h"
#include "engine/audio/Filter.h"
#include "engine/audio/Noise.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/Waveform.h"

namespace assets::sound {

using engine::Envelope;
using engine::Filter;
using engine::Noise;
using engine::Oscillator;
using engine::Waveform;
using engine::WaveShape;
using Curve = engine::Envelope::Curve;
using FilterKind = engine::Filter::Kind;

// A note's frequency: "A4" is 440 Hz; sharps as "C#5", flats as "Bb3".
float Note(std::string_view name);

// A tone with an amplitude envelope.
Waveform Tone(WaveShape shape, float hz, double seconds, const Envelope& amp);
// A tone whose pitch follows `pitch` (Hz over time).
Waveform Tone(WaveShape shape, const Envelope& pitch, double seconds, const Envelope& amp,
              float vibratoHz = 0, float vibratoDepth = 0);
// White noise through a filter, shaped by `amp`.
Waveform Burst(std::uint64_t seed, double seconds, const Filter& filter, const Envelope& amp);
// Noise whose filter frequency follows `sweep` (a whoosh, a falling boom).
Waveform Sweep(std::uint64_t seed, double seconds, const Filter& filter, const Envelope& sweep,
               const Envelope& amp);
// A struck bell or glass: inharmonic sine partials, the high ones dying first.
Waveform Bell(float hz, double seconds, float brightness = 1.0f);
// A plucked note: a soft square, its brightness fading as it rings.
Waveform Pluck(float hz, double seconds, float decay = 0.35f);
// A soft held note for chords.
Waveform Pad(float hz, double seconds);
// Drums.
Waveform Kick(double seconds = 0.25);
Waveform Snare(std::uint64_t seed, double seconds = 0.18);
Waveform HiHat(std::uint64_t seed, double seconds = 0.05);
// A short knock at `hz` (clock ticks, wood).
Waveform Knock(std::uint64_t seed, float hz, double seconds = 0.05, float q = 6.0f);

}  // namespace assets::sound
