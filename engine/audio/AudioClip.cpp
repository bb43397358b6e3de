/*
 * Finds sounds by resource path, works out their length and shares one clip per path. Declare
 * records a length and an optional synthesis for a path; Load combines that entry with a sound
 * file, if there is one, and caches the clip. A length below zero means unknown throughout, and
 * the file's header is then read for it. One mutex guards both maps, while Synthesise works on the
 * clip alone, outside the lock.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct Declared {
    float seconds;
    AudioClip::Synthesis synthesis;
};

struct Library {
    std::mutex mutex;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, Declared, std::less<>> declared;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> loaded;
};

Library& Lib() {
    static Library lib;
    return lib;
}

std::uint32_t U32(const unsigned char* p) {
    // Little-endian whatever the machine: bytes 44 AC 00 00 give 0x44 + 0xAC00 = 44100. The top
    // byte is cast first because shifting 128 or more by 24 would overflow a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::vector<unsigned char> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which both parsers reject by size.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double WavLength(const std::vector<unsigned char>& d) {
    if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF" ||
        std::string(d.begin() + 8, d.begin() + 12) != "WAVE")
        return -1;
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= d.size();) {
        const std::string id(d.begin() + static_cast<std::ptrdiff_t>(at),
                             d.begin() + static_cast<std::ptrdiff_t>(at) + 4);
        const std::uint32_t size = U32(&d[at + 4]);
        // The byte rate lies 8 bytes into the chunk's body, and the format chunk must come before
        // the data. At 176400 bytes per second, 352800 bytes of data last 2 s.
        if (id == "fmt " && at + 8 + 12 <= d.size()) byteRate = U32(&d[at + 8 + 8]);
        if (id == "data") return byteRate > 0 ? static_cast<double>(size) / byteRate : -1;
        // Chunks are padded to an even size: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return -1;
}

double OggLength(const std::vector<unsigned char>& d) {
    if (d.size() < 64 || std::string(d.begin(), d.begin() + 4) != "OggS") return -1;
    // The first page carries the identification header: "\x01vorbis", version, channels, rate.
    const std::size_t segments = d[26];
    // A page header has 27 fixed bytes, then one byte per segment; the packet follows.
    const std::size_t packet = 27 + segments;
    if (packet + 16 > d.size() || d[packet] != 1 ||
        std::string(d.begin() + packet + 1, d.begin() + packet + 7) != "vorbis")
        return -1;
    const std::uint32_t rate = U32(&d[packet + 12]);
    if (rate == 0) return -1;
    // The last page's granule position counts the samples.
    for (std::size_t at = d.size() - 27; at > 0; --at) {
        if (d[at] == 'O' && d[at + 1] == 'g' && d[at + 2] == 'g' && d[at + 3] == 'S') {
            const std::uint64_t granule =
                U32(&d[at + 6]) | (static_cast<std::uint64_t>(U32(&d[at + 10])) << 32);
            return static_cast<double>(granule) / rate;
        }
    }
    return -1;
}

fs::path FindFile(std::string_view path) {
    // The order decides when a sound exists in several formats: .ogg wins over .wav, and .wav over
    // .mp3.
    for (const char* ext : {".ogg", ".wav", ".mp3"}) {
        const auto full = Paths::Resource(std::string(path) + ext);
        std::error_code ec;
        if (full && fs::is_regular_file(*full, ec)) return *full;
    }
    return {};
}

}  // namespace

AudioClip::AudioClip(std::string path, float length, fs::path file, Synthesis synthesis)
    : path_(std::move(path)),
      length_(length < 0 ? 0 : length),
      file_(std::move(file)),
      synthesis_(std::move(synthesis)) {
    const auto slash = path_.find_last_of('/');
    // "sfx/ui/click" is named "click"; a path without a slash is its own name.
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

double AudioClip::ReadFileLength(const fs::path& file) {
    const auto data = ReadAll(file);
    const std::string ext = file.extension().string();
    if (ext == ".wav") return WavLength(data);
    if (ext == ".ogg") return OggLength(data);
    // Other formats, .mp3 among them, need a declared length.
    return -1;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    if (path.empty() || !Paths::Resource(path)) return nullptr;
    Library& lib = Lib();
    // Held while the file is read, so two threads asking for the same path get the same clip.
    std::lock_guard lock(lib.mutex);
    if (auto it = lib.loaded.find(path); it != lib.loaded.end()) return it->second;
    const fs::path file = FindFile(path);
    const auto declared = lib.declared.find(path);
    // The miss is not cached, so a later Declare or a file added afterwards can still be found.
    if (file.empty() && declared == lib.declared.end()) return nullptr;
    double length = declared != lib.declared.end() ? declared->second.seconds : -1;
    // A negative declared length also leads here, so a sound can be declared with its length left
    // to the file.
    if (length < 0) length = ReadFileLength(file);
    if (length < 0) {
        Log::Warningf(
            "Sound '{}': no length in the sound manifest and none readable from {}; playing it as "
            "0 s",
            path, file.filename().string());
        length = 0;
    }
    Synthesis synthesis = declared != lib.declared.end() ? declared->second.synthesis : nullptr;
    auto clip = std::make_shared<const AudioClip>(std::string(path), static_cast<float>(length),
                                                  file, std::move(synthesis));
    lib.loaded.emplace(std::string(path), clip);
    return clip;
}

Waveform AudioClip::Synthesise() const {
    if (!synthesised()) return {};
    Waveform wave = synthesis_(length_);
    // Compared in samples, so a difference too small to change the sample count causes no warning.
    if (Waveform::SamplesFor(length_) != wave.size()) {
        Log::Warningf("Sound '{}' was made {:.3f} s long, not its {:.3f} s; cut or padded", path_,
                      wave.seconds(), length_);
        wave.Resize(length_);
    }
    return wave;
}

void AudioClip::Declare(std::string path, float seconds, Synthesis synthesis) {
    std::lock_guard lock(Lib().mutex);
    // Makes the next Load use the new entry; clips already handed out keep the old one. It must
    // run before path is moved from below.
    Lib().loaded.erase(path);
    Lib().declared[std::move(path)] = {seconds, std::move(synthesis)};
}

std::vector<std::string> AudioClip::DeclaredPaths() {
    std::lock_guard lock(Lib().mutex);
    std::vector<std::string> paths;
    for (const auto& [path, entry] : Lib().declared)
        paths.push_back(path);
    return paths;
}

void AudioClip::Reset() {
    // Clips still held elsewhere stay alive through their shared_ptr.
    std::lock_guard lock(Lib().mutex);
    Lib().declared.clear();
    Lib().loaded.clear();
}

}  // namespace engine
