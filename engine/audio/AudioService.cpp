/*
 * Keeps a list of voices and drives them by unscaled time. Schedule adds a voice and starts it at
 * once when it has no delay. OnAnimate starts the others when due, ends those that have played out
 * or lost their source, and passes volume and mute changes to the back end. Ending a voice only
 * zeroes its id; the entry is erased after OnAnimate's loop, so no walk over the list loses its
 * place. Callers refer to voices by id, and 0 means none.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

AudioService::AudioService(World& world)
    : world_(world), backend_(std::make_unique<RecordingAudioBackend>()) {}

AudioService::~AudioService() {
    const double now = Now();
    for (auto& p : voices_)
        if (p.started) backend_->Stop(p.voice.id, now);
}

double AudioService::Now() {
    return Time::unscaledTimeAsDouble();
}

bool AudioService::UseSdlMixer() {
    auto mixer = std::make_unique<SdlMixerAudioBackend>();
    if (!mixer->Open()) return false;
    UseBackend(std::move(mixer));
    return true;
}

void AudioService::UseBackend(std::unique_ptr<AudioBackend> backend) {
    // Ignoring null keeps backend_ valid at all times, as the other methods use it unchecked.
    if (!backend) return;
    const double now = Now();
    for (auto& p : voices_)
        if (p.started) backend_->Stop(p.voice.id, now);
    backend_ = std::move(backend);
    for (auto& p : voices_)
        if (p.started) backend_->Start(p.voice, now);
}

bool AudioService::Hearing() {
    const bool heard = world_.FindObjectOfType<AudioListener>() != nullptr;
    // Warns once per stretch without a listener: the flag is set here and cleared as soon as a
    // listener is found.
    if (!heard && !warnedDeaf_) {
        warnedDeaf_ = true;
        Log::Warning("There is no audio listener in the scene: sounds play unheard");
    }
    if (heard) warnedDeaf_ = false;
    return heard;
}

void AudioService::Refresh(Playing& p, bool hearing) {
    const AudioSource* s = p.source.get();
    if (!s) return;
    // A source at 0.5, a scale of 0.5 and a master of 0.8 give 0.2. The scale is not clamped, so a
    // one-shot can exceed 1.
    p.voice.volume = std::clamp(s->volume, 0.0f, 1.0f) * p.volumeScale * AudioListener::volume();
    p.voice.muted = s->mute || !hearing;
}

void AudioService::Begin(Playing& p, double time, bool hearing) {
    p.started = true;
    p.runStart = time;
    Refresh(p, hearing);
    backend_->Start(p.voice, time);
}

void AudioService::End(Playing& p, double time) {
    // A voice still waiting for its delay was never given to the back end, so there is nothing to
    // stop there.
    if (p.started) backend_->Stop(p.voice.id, time);
    p.started = false;
    p.voice.id = 0;  // marks it for removal
}

std::uint64_t AudioService::Schedule(AudioSource& source, std::shared_ptr<const AudioClip> clip,
                                     double delay, bool oneShot, float volumeScale) {
    Playing p;
    p.voice.id = ++nextId_;
    p.voice.clip = std::move(clip);
    p.voice.source = source.gameObject().name();
    p.voice.loop = !oneShot && source.loop;
    p.voice.oneShot = oneShot;
    p.source = Ref<AudioSource>(&source);
    p.volumeScale = volumeScale;
    p.startAt = Now() + std::max(0.0, delay);
    // A voice without delay starts inside the call, not at the next frame; a delayed one is left
    // for OnAnimate.
    if (delay <= 0) Begin(p, p.startAt, Hearing());
    voices_.push_back(std::move(p));
    return nextId_;
}

AudioService::Playing* AudioService::Find(std::uint64_t id) {
    for (auto& p : voices_)
        if (p.voice.id == id) return &p;
    return nullptr;
}

const AudioService::Playing* AudioService::Find(std::uint64_t id) const {
    return const_cast<AudioService*>(this)->Find(id);
}

void AudioService::StopVoices(const AudioSource& source) {
    const double now = Now();
    for (auto& p : voices_)
        if (p.voice.id && p.source.get() == &source) End(p, now);
}

void AudioService::StopVoice(std::uint64_t id) {
    // Id 0 must not reach Find: ended entries carry it until they are erased, and one of them
    // would match.
    if (Playing* p = id ? Find(id) : nullptr) End(*p, Now());
}

void AudioService::PauseVoices(const AudioSource& source, bool paused) {
    const double now = Now();
    for (auto& p : voices_) {
        if (!p.voice.id || p.source.get() != &source || p.paused == paused) continue;
        p.paused = paused;
        if (paused) {
            p.pausedAt = now;
            if (p.started) {
                // Banks the run that ends here. Started at 10 and paused at 12, it banks 2;
                // resumed at 15, it has played 2 + 1 = 3 seconds at 16.
                p.played += now - p.runStart;
                backend_->SetPaused(p.voice.id, true, now);
            }
        } else if (p.started) {
            p.runStart = now;
            backend_->SetPaused(p.voice.id, false, now);
        } else {
            p.startAt += now - p.pausedAt;  // a pending delay waits out the pause
        }
    }
}

bool AudioService::IsActive(std::uint64_t id) const {
    const Playing* p = id ? Find(id) : nullptr;
    return p && !p->paused;
}

double AudioService::PlayedSeconds(std::uint64_t id) const {
    const Playing* p = id ? Find(id) : nullptr;
    if (!p || !p->started) return 0;
    return p->played + (p->paused ? 0 : Now() - p->runStart);
}

void AudioService::OnAnimate() {
    // Returning early also keeps a silent scene without a listener from being warned about.
    if (voices_.empty()) return;
    const double now = Now();
    const bool hearing = Hearing();
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Playing& p = voices_[i];
        if (!p.voice.id) continue;
        // Tested before the pause, so a paused voice whose source is gone is ended too.
        if (!p.source) {
            End(p, now);
            continue;
        }
        if (p.paused) continue;
        // Begins at the due time, not the frame's: due at 1.00 and noticed at 1.02, it already
        // counts as 0.02 seconds played. The tiny margin absorbs rounding in the clock sums.
        if (!p.started && now + 1e-9 >= p.startAt) Begin(p, p.startAt, hearing);
        if (!p.started) continue;
        const double length = p.voice.clip ? p.voice.clip->length() : 0;
        if (!p.voice.loop && p.played + (now - p.runStart) + 1e-9 >= length) {
            // The end is likewise dated to the exact moment: a 2 second clip with 0.5 banked and a
            // run begun at 10 ends at 11.5, whenever the frame falls.
            End(p, p.runStart + (length - p.played));
            continue;
        }
        // Only what is compared: a whole Voice copy would copy its name every frame.
        const float volume = p.voice.volume;
        const bool muted = p.voice.muted;
        Refresh(p, hearing);
        if (volume != p.voice.volume || muted != p.voice.muted) backend_->SetVolume(p.voice, now);
    }
    std::erase_if(voices_, [](const Playing& p) { return p.voice.id == 0; });
}

}  // namespace engine
