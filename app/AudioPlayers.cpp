/*
 * Both components pass calls on to the AudioSource of their own object, which SourceOf looks up
 * anew at each call. They keep no state themselves: clip, loop, mute and volume live in the
 * source. Without a source, playback commands do nothing and queries return false or 0. The sound
 * player overlays one-shots or gives the source a looping clip, while the music player swaps the
 * clip of a source that Awake has set to loop.
 */
#include "app/AudioPlayers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

using engine::AudioSource;

namespace {
AudioSource* SourceOf(const engine::Component& c) {
    return c.GetComponent<AudioSource>();
}
}  // namespace

void SoundPlayerScript::PlaySound(std::shared_ptr<const engine::AudioClip> inClip) {
    if (auto* s = SourceOf(*this)) s->PlayOneShot(std::move(inClip));
}

void SoundPlayerScript::PlaySoundLoop(std::shared_ptr<const engine::AudioClip> inClip,
                                      float timeDelay) {
    auto* s = SourceOf(*this);
    if (!s) return;
    // Loop and clip must be in place before the start, because PlayDelayed is given no clip and
    // plays the source's own.
    s->loop = true;
    s->clip = std::move(inClip);
    s->PlayDelayed(timeDelay);
}

void SoundPlayerScript::StopSound(const std::string& clipName) {
    auto* s = SourceOf(*this);
    if (s && s->clip && s->isPlaying() && s->clip->name() == clipName) s->Stop();
}

bool SoundPlayerScript::IsPlaying(const std::string& name) const {
    const auto* s = SourceOf(*this);
    return s && s->isPlaying() && s->clip && s->clip->name() == name;
}

void SoundPlayerScript::Mute(bool mute) {
    if (auto* s = SourceOf(*this)) s->mute = mute;
}

bool SoundPlayerScript::IsMute() const {
    const auto* s = SourceOf(*this);
    return s && s->mute;
}

void MusicPlayerScript::Awake() {
    engine::World::Current().DontDestroyOnLoad(gameObject());
    if (auto* s = SourceOf(*this)) s->loop = true;
}

void MusicPlayerScript::PlaySound(std::shared_ptr<const engine::AudioClip> inClip) {
    auto* s = SourceOf(*this);
    if (!s) return;
    // Replacing the clip before Play keeps this player to one track at a time.
    s->clip = std::move(inClip);
    s->Play();
}

void MusicPlayerScript::PauseSound() {
    if (auto* s = SourceOf(*this)) s->Pause();
}

void MusicPlayerScript::Stop() {
    if (auto* s = SourceOf(*this)) s->Stop();
}

void MusicPlayerScript::Mute(bool mute) {
    if (auto* s = SourceOf(*this)) s->mute = mute;
}

bool MusicPlayerScript::IsMute() const {
    const auto* s = SourceOf(*this);
    return s && s->mute;
}

void MusicPlayerScript::Volume(float volume) {
    if (auto* s = SourceOf(*this)) s->volume = volume;
}

float MusicPlayerScript::GetVolume() const {
    const auto* s = SourceOf(*this);
    return s ? s->volume : 0.0f;
}

bool MusicPlayerScript::IsPlaying() const {
    const auto* s = SourceOf(*this);
    return s && s->isPlaying();
}
