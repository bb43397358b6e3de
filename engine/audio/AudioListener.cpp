/*
 * Keeps the master volume as one value for the whole process, shared by all listeners and clamped
 * to 0..1.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {
namespace {
float& Master() {
    static float volume = 1.0f;
    return volume;
}
}  // namespace

float AudioListener::volume() {
    return Master();
}
void AudioListener::SetVolume(float v) {
    Master() = std::clamp(v, 0.0f, 1.0f);
}

}  // namespace engine
