#pragma once
// A sound, named by its resource path ("Audio/Sound/Bomb"). Its file is the first of
// <path>.ogg, .wav, .mp3 under the resource root; its length comes from the sound manifest
// (Declare) or else from the file (Ogg Vorbis and WAV headers). A declared clip with no file
// plays as silence of its stated length. Clips are loaded once and shared.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string path, float length, std::filesystem::path file = {});

    // The last path element, as clips are named ("Bomb").
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    float length() const { return length_; }
    // Empty for a silent clip.
    const std::filesystem::path& file() const { return file_; }
    bool silent() const { return file_.empty(); }

    // Null when the path has neither a manifest entry nor a sound file (no log: callers say
    // what was missing). Paths leaving the resource root are refused with a warning.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // A sound manifest entry: the clip's length in seconds.
    static void Declare(std::string path, float seconds);
    // Forgets loaded clips and manifest entries (tests, a new resource root).
    static void Reset();
    // Seconds of audio in an Ogg Vorbis or WAV file; negative when unreadable.
    static double ReadFileLength(const std::filesystem::path& file);

  private:
    std::string path_;
    std::string name_;
    float length_;
    std::filesystem::path file_;
};

}  // namespace engine
