#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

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
    return true;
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
    const std::string file = clip.file().string();
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        Log::Warningf("Sound '{}' could not be decoded ({}); playing it silent", clip.path(),
                      Mix_GetError());
    chunks_.emplace(file, chunk);
    return chunk;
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
