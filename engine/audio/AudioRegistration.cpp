/*
 * Enters the source and the listener in the reflection registry, both with Behaviour as their
 * base; the source also lists four playback methods, none of which takes an argument.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

namespace engine {

void RegisterAudio() {
    Reflect<AudioSource>("AudioSource", "engine.AudioSource")
        .Base<Behaviour>()
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
    Reflect<AudioListener>("AudioListener", "engine.AudioListener").Base<Behaviour>();
}

}  // namespace engine
