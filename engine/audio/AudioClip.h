#pragma once
// A sound, named by its resource path ("Audio/Sound/Bomb"). Its file is the first of
// <path>.ogg, .wav, .mp3 under the resource root; its length comes from the sound manifest
// (Declare) or else from the file (Ogg Vorbis and WAV headers). A declared clip with no file
// is made by its synthesis, exactly its stated length long; with neither, it plays as silence
// of that length. Clips are loaded once and shared.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Waveform.h"

namespace engine {

class AudioClip {
  public:
    // Makes the clip's sound, given its length in seconds.
    using Synthesis = std::function<Waveform(double seconds)>;

    AudioClip(std::string path, float length, std::filesystem::path file = {},
              Synthesis synthesis = {});

    // The last path element, as clips are named ("Bomb").
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    float length() const { return length_; }
    // Empty for a synthesised or silent clip.
    const std::filesystem::path& file() const { return file_; }
    // Made by code rather than read from a file.
    bool synthesised() const { return file_.empty() && static_cast<bool>(synthesis_); }
    bool silent() const { return file_.empty() && !synthesis_; }
    // The synthesised sound, cut or padded to exactly length(); empty when not synthesised.
    // Made afresh on each call: the back end keeps what it plays.
    Waveform Synthesise() const;

    // Null when the path has neither a manifest entry nor a sound file (no log: callers say
    // what was missing). Paths leaving the resource root are refused with a warning.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // A sound manifest entry: the clip's length in seconds, and what makes it when there is
    // no file.
    static void Declare(std::string path, float seconds, Synthesis synthesis = {});
    // Every path the manifest declares, sorted.
    static std::vector<std::string> DeclaredPaths();
    // Forgets loaded clips and manifest entries (tests, a new resource root).
    static void Reset();
    // Seconds of audio in an Ogg Vorbis or WAV file; negative when unreadable.
    static double ReadFileLength(const std::filesystem::path& file);

  private:
    std::string path_;
    std::string name_;
    float length_;
    std::filesystem::path file_;
    Synthesis synthesis_;
};

}  // namespace engine
