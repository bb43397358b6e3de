/*
 * Turns play, pause and stop requests on a component into voices of its world's AudioService.
 * main_ holds the id of the voice playing `clip`, the one that isPlaying and time ask about.
 * One-shots are scheduled without keeping their id, so they are reached only by the calls that act
 * on the whole source. Those calls and the queries accept that the service may be absent.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
AudioService& Audio(const Component& c) {
    return c.gameObject().world().Service<AudioService>();
}
}  // namespace

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!isActiveAndEnabled()) {
        Log::Warningf("AudioSource on '{}': cannot play while disabled or inactive",
                      gameObject().name());
        return;
    }
    if (!clip) return;
    AudioService& audio = Audio(*this);
    // Only the previous main voice ends here; one-shots play on. Before the first play main_ is 0,
    // which StopVoice ignores.
    audio.StopVoice(main_);
    paused_ = false;
    main_ = audio.Schedule(*this, clip, seconds, false, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warningf("AudioSource on '{}': PlayOneShot was given no clip", gameObject().name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warningf("AudioSource on '{}': cannot play while disabled or inactive",
                      gameObject().name());
        return;
    }
    Audio(*this).Schedule(*this, std::move(oneShot), 0.0, true, volumeScale);
}

void AudioSource::Stop() {
    if (auto* audio = gameObject().world().FindService<AudioService>()) audio->StopVoices(*this);
    main_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    if (auto* audio = gameObject().world().FindService<AudioService>())
        audio->PauseVoices(*this, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (auto* audio = gameObject().world().FindService<AudioService>())
        audio->PauseVoices(*this, false);
}

bool AudioSource::isPlaying() const {
    const auto* audio = gameObject().world().FindService<AudioService>();
    return audio && audio->IsActive(main_);
}

float AudioSource::time() const {
    const auto* audio = gameObject().world().FindService<AudioService>();
    // The length test also protects the fmod below, which gives NaN for a zero divisor.
    if (!audio || !clip || clip->length() <= 0) return 0.0f;
    const double t = audio->PlayedSeconds(main_);
    // Five seconds into a 2 second clip, a looping source reads 1; without looping the result
    // stops at the clip's length.
    return static_cast<float>(loop ? std::fmod(t, clip->length())
                                   : std::min<double>(t, clip->length()));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // This also cancels a delayed start and clears the pause, so the source is unpaused when
    // enabled again.
    Stop();
}

}  // namespace engine
