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

namespace engine {
namespace {
constexpr int kChannels = 32;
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
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warningf("Sound is off: no audio device ({})", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    PrepareDeclared();
    return true;
}

void SdlMixerAudioBackend::PrepareDeclared() {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const std::string& path : AudioClip::DeclaredPaths())
        if (auto clip = AudioClip::Load(path); clip && clip->synthesised()) clips.push_back(clip);
    // Synthesis is the slow part and each clip is made on its own, so a few threads share
    // it; the mixer takes the finished files on this thread.
    std::vector<std::vector<std::uint8_t>> files(clips.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < clips.size();)
            files[i] = WavEncoder::Encode(clips[i]->Synthesise());
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1;
    std::vector<std::jthread> threads;
    for (unsigned i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
    threads.clear();
    std::size_t made = 0;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        Mix_Chunk* chunk = Load(files[i]);
        if (!chunk)
            Log::Warningf("Sound '{}' could not be made ({}); playing it silent", clips[i]->path(),
                          Mix_GetError());
        made += chunk != nullptr;
        chunks_.emplace(clips[i]->path(), chunk);
        files[i] = {};
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    Log::Infof("Made {} sounds in {:.0f} ms", made, took.count());
}

Mix_Chunk* SdlMixerAudioBackend::Load(const std::vector<std::uint8_t>& wav) {
    if (wav.empty()) return nullptr;
    // The mixer copies the samples into its own format, so the WAV bytes can go once loaded.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const AudioClip& clip) {
    const std::string key = clip.synthesised() ? clip.path() : clip.file().string();
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Decode(clip);
    if (!chunk)
        Log::Warningf("Sound '{}' could not be decoded ({}); playing it silent", clip.path(),
                      Mix_GetError());
    chunks_.emplace(key, chunk);
    return chunk;
}

Mix_Chunk* SdlMixerAudioBackend::Decode(const AudioClip& clip) {
    if (!clip.synthesised()) return Mix_LoadWAV(clip.file().string().c_str());
    const Waveform wave = clip.Synthesise();  // declared after the device opened
    return wave.empty() ? nullptr : Load(WavEncoder::Encode(wave));
}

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
    const int ch = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (ch < 0) {
        Log::Warningf("Sound '{}' dropped: every mixer channel is busy", voice.clip->name());
        return;
    }
    std::erase_if(voices_, [ch](const auto& v) { return v.second.channel == ch; });
    voices_[voice.id] = {ch, chunk};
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
