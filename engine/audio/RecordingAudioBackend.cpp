/*
 * Adds one record per started voice and edits it in place on later calls, looked up by voice id;
 * records outlive their voices, so the list is a history until cleared.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

// Newest first, so an id started twice means its latest record. The pointer is into the vector, so
// the next Start can invalidate it.
AudioRecord* RecordingAudioBackend::Find(std::uint64_t id) {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it)
        if (it->voice.id == id) return &*it;
    return nullptr;
}

void RecordingAudioBackend::Start(const Voice& voice, double time) {
    AudioRecord r;
    r.voice = voice;
    r.start = time;
    r.wasAudible = voice.audible();
    records_.push_back(r);
}

void RecordingAudioBackend::Stop(std::uint64_t id, double time) {
    AudioRecord* r = Find(id);
    if (!r || !r->playing()) return;
    // Closes a pause still open: started at 0, paused at 2 and stopped at 5 gives paused 3 and a
    // Duration of 2.
    if (r->pausedAt >= 0) r->paused += time - r->pausedAt;
    r->pausedAt = -1;
    r->end = time;
}

void RecordingAudioBackend::SetPaused(std::uint64_t id, bool paused, double time) {
    AudioRecord* r = Find(id);
    if (!r || !r->playing()) return;
    // A repeated pause keeps the first pause time.
    if (paused && r->pausedAt < 0) r->pausedAt = time;
    if (!paused && r->pausedAt >= 0) {
        r->paused += time - r->pausedAt;
        r->pausedAt = -1;
    }
}

void RecordingAudioBackend::SetVolume(const Voice& voice, double) {
    AudioRecord* r = Find(voice.id);
    if (!r) return;
    r->voice.volume = voice.volume;
    r->voice.muted = voice.muted;
    r->wasAudible = r->wasAudible || voice.audible();
}

std::vector<AudioRecord> RecordingAudioBackend::Audible(std::string_view clipName) const {
    std::vector<AudioRecord> out;
    for (const auto& r : records_)
        if (r.wasAudible &&
            (clipName.empty() || (r.voice.clip && r.voice.clip->name() == clipName)))
            out.push_back(r);
    return out;
}

}  // namespace engine
