/*
 * Plays voices as cached chunks on mixer channels. Open sets up the device, then the limiter, then
 * the helper threads, and each step relies on the one before. The helpers only synthesise: their
 * results come back through futures, and Collect turns them into chunks on the calling thread.
 * Start gets a chunk, plays it and notes the channel in voices_, which Stop, SetPaused and
 * SetVolume consult through ChannelOf. A sound that fails is cached as null, so later starts skip
 * it without another attempt.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/WavEncoder.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"

namespace engine {
namespace {
constexpr int kChannels = 32;
// Maps 0..1 onto the mixer's 0..128, so 0.5 gives 64. A muted voice gets 0 but keeps its channel,
// so it can be unmuted midway.
int MixVolume(const Voice& v) {
    return v.muted
               ? 0
               : static_cast<int>(std::lround(std::clamp(v.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

bool SdlMixerAudioBackend::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warningf("Sound is off: the audio system did not start ({})", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // Every sound the game makes is mono: mixed in mono, the made samples take half the
    // memory, and SDL spreads the mix over the device's own channels.
    if (Mix_OpenAudioDevice(Waveform::kRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        Log::Warningf("Sound is off: no audio device ({})", Mix_GetError());
        // Undoes the start-up by hand, because the destructor closes nothing while open_ is false.
        // Open can then be tried again.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    // Must come before PrepareDeclared: Make reads limiter_ on the helper threads to decide
    // whether to scale the samples.
    LimitTheMix();
    PrepareDeclared();
    return true;
}

void SdlMixerAudioBackend::LimitTheMix() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) {
        Log::Warning("The sound mix is not limited: the mixer does not mix 16-bit samples");
        return;
    }
    // Created before the hook is set, since PostMix uses it without a null check.
    limiter_ = std::make_unique<MixLimiter>(rate);
    Mix_SetPostMix(&SdlMixerAudioBackend::PostMix, this);
}

void SdlMixerAudioBackend::PostMix(void* self, std::uint8_t* stream, int bytes) {
    // The mixer's thread; the limiter is this thread's alone while the hook is set.
    auto* backend = static_cast<SdlMixerAudioBackend*>(self);
    backend->limiter_->Process(reinterpret_cast<std::int16_t*>(stream),
                               static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

void SdlMixerAudioBackend::PrepareDeclared() {
    madeSince_ = std::chrono::steady_clock::now();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Otherwise deviceChannels_ stays 0 and Make produces WAV files for the mixer to convert. It
    // is set before the helpers start, as they read it without a lock.
    if (Mix_QuerySpec(&rate, &format, &channels) && rate == Waveform::kRate &&
        format == AUDIO_S16SYS)
        deviceChannels_ = channels;
    batch_ = std::make_unique<Batch>();
    for (const std::string& path : AudioClip::DeclaredPaths())
        if (auto clip = AudioClip::Load(path); clip && clip->synthesised()) {
            batch_->clips.push_back(clip);
            // Growing the vector moves the promises, but each future stays tied to its own. Both
            // vectors are complete before a helper indexes into them.
            pending_.emplace(path, batch_->made.emplace_back().get_future());
        }
    if (batch_->clips.empty()) return;
    // Each clip is made on its own, so a few threads share the work; the mixer takes the
    // finished samples on this thread.
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 2u, 4u) - 1;
    for (unsigned i = 0; i < helpers; ++i)
        helpers_.emplace_back([this, batch = batch_.get()] {
            // The atomic increment hands each index to one helper. The stop flag is looked at
            // between clips, so a clip already begun is finished.
            for (std::size_t at; !batch->stop && (at = batch->next++) < batch->clips.size();) {
                batch->made[at].set_value(Make(*batch->clips[at]));
                const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
                // An atomic maximum: a failed exchange reloads `was`, and the loop ends once the
                // stored time is as late as this one.
                for (auto was = batch->doneAt.load(); was < now;)
                    if (batch->doneAt.compare_exchange_weak(was, now)) break;
            }
        });
}

// Without `wait`, entries that are not ready are passed over; with it, get() blocks on each in
// turn. A future gives its result once, so its entry is erased and the chunk lives on in chunks_.
void SdlMixerAudioBackend::Collect(bool wait) {
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (!wait && it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        Mix_Chunk* chunk = Chunk(it->second.get());
        if (!chunk)
            Log::Warningf("Sound '{}' could not be made ({}); playing it silent", it->first,
                          Mix_GetError());
        madeCount_ += chunk != nullptr;
        // Null is stored too, so ChunkFor finds an answer and does not try again; madeCount_
        // leaves such failures out.
        chunks_.emplace(it->first, chunk);
        it = pending_.erase(it);
        if (pending_.empty()) {
            const std::chrono::steady_clock::time_point done{
                std::chrono::steady_clock::duration(batch_->doneAt.load())};
            const std::chrono::duration<double, std::milli> took = done - madeSince_;
            Log::Infof("Made {} sounds in {:.0f} ms on {} helper threads", madeCount_, took.count(),
                       helpers_.size());
            ReturnFreeMemory();  // what the helpers synthesised with
        }
    }
}

void SdlMixerAudioBackend::WaitForSounds() {
    Collect(true);
}

// Joining matters because the helpers use both the batch and this object. Clips not yet begun are
// dropped.
void SdlMixerAudioBackend::StopHelpers() {
    if (batch_) batch_->stop = true;
    helpers_.clear();  // joins them
}

// Runs on the helpers and, for clips declared late, on the calling thread, so it only reads
// members. An empty wave gives an empty Made, which Chunk turns into null.
SdlMixerAudioBackend::Made SdlMixerAudioBackend::Make(const AudioClip& clip) const {
    Waveform wave = clip.Synthesise();
    if (wave.empty()) return {};
    if (limiter_) wave.Gain(1.0f / MixLimiter::kHeadroom);
    if (deviceChannels_ > 0) return {WavEncoder::Pcm(wave, deviceChannels_), {}};
    return {{}, WavEncoder::Encode(wave)};
}

Mix_Chunk* SdlMixerAudioBackend::Chunk(Made made) {
    if (!made.pcm.empty()) {
        // The chunk plays from our buffer, kept until the mixer closes.
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made.pcm.data()),
                                             static_cast<Uint32>(made.pcm.size() * 2));
        // Moving the vector keeps its heap buffer, so the chunk's pointer stays valid, also when
        // samples_ itself grows.
        if (chunk) samples_.push_back(std::move(made.pcm));
        return chunk;
    }
    if (made.wav.empty()) return nullptr;
    // The mixer converts the file into its own buffer, so the WAV bytes can go once loaded.
    SDL_RWops* rw = SDL_RWFromConstMem(made.wav.data(), static_cast<int>(made.wav.size()));
    // The 1 makes the mixer close `rw`, whether or not the load succeeds.
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

// The order matters: helpers end first, the hook comes off before the limiter dies, and playback
// halts before its chunks are freed. The samples_ buffers go last, with the members.
SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    StopHelpers();
    if (!open_) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const AudioClip& clip) {
    // Clips that share a file share one chunk; synthesised clips are told apart by path.
    const std::string key = clip.synthesised() ? clip.path() : clip.file().string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    if (clip.synthesised() && pending_.count(key)) {
        Collect(false);
        if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
        // Asked for before it is made: worth the wait, for it is soon.
        pending_.at(key).wait();
        // The future is ready now, so this pass is sure to move the key into chunks_, perhaps as
        // null.
        Collect(false);
        return chunks_[key];
    }
    Mix_Chunk* chunk = Decode(clip);
    if (!chunk)
        Log::Warningf("Sound '{}' could not be decoded ({}); playing it silent", clip.path(),
                      Mix_GetError());
    chunks_.emplace(key, chunk);
    return chunk;
}

Mix_Chunk* SdlMixerAudioBackend::Decode(const AudioClip& clip) {
    if (clip.synthesised()) return Chunk(Make(clip));  // declared after the device opened
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file().string().c_str());
    if (chunk && limiter_) {
        // Converted to the mixer's 16-bit format as it loaded.
        auto* samples = reinterpret_cast<std::int16_t*>(chunk->abuf);
        // `alen` counts bytes, so it is halved to get samples. The chunk is cached after this, so
        // the scaling happens once per load.
        for (Uint32 i = 0; i < chunk->alen / sizeof(std::int16_t); ++i)
            samples[i] = static_cast<std::int16_t>(
                std::lround(static_cast<float>(samples[i]) / MixLimiter::kHeadroom));
    }
    return chunk;
}

// Gives -1 for an unknown or finished voice, so callers never touch a channel that has moved on. A
// paused channel still counts as playing.
int SdlMixerAudioBackend::ChannelOf(std::uint64_t id) const {
    auto it = voices_.find(id);
    if (it == voices_.end()) return -1;
    const int ch = it->second.channel;
    // The channel may have finished this voice and taken another sound since.
    return Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk ? ch : -1;
}

void SdlMixerAudioBackend::Start(const Voice& voice, double) {
    if (!open_ || !voice.clip || voice.clip->silent()) return;
    Mix_Chunk* chunk = ChunkFor(*voice.clip);
    if (!chunk) return;
    // The first -1 picks any free channel; the last argument counts repeats, -1 being endless and
    // 0 a single play.
    const int ch = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (ch < 0) {
        Log::Warningf("Sound '{}' dropped: every mixer channel is busy", voice.clip->name());
        return;
    }
    // The channel was free, so its earlier voice is over. Were that entry kept, a replay of the
    // same chunk would pass ChannelOf's check and the old id would control the new voice.
    std::erase_if(voices_, [ch](const auto& v) { return v.second.channel == ch; });
    voices_[voice.id] = {ch, chunk};
    // A channel keeps the volume of its previous sound, so it is set on every start.
    Mix_Volume(ch, MixVolume(voice));
}

void SdlMixerAudioBackend::Stop(std::uint64_t id, double) {
    if (const int ch = ChannelOf(id); ch >= 0) Mix_HaltChannel(ch);
    voices_.erase(id);
}

void SdlMixerAudioBackend::SetPaused(std::uint64_t id, bool paused, double) {
    const int ch = ChannelOf(id);
    if (ch < 0) return;
    if (paused)
        Mix_Pause(ch);
    else
        Mix_Resume(ch);
}

void SdlMixerAudioBackend::SetVolume(const Voice& voice, double) {
    if (const int ch = ChannelOf(voice.id); ch >= 0) Mix_Volume(ch, MixVolume(voice));
}

}  // namespace engine
