#pragma once
// Whole-file reads and writes. Text reads honour a byte-order mark (UTF-8, UTF-16 LE/BE) and
// answer UTF-8; writes go to a temporary file that is renamed into place, so a crash never
// leaves a half-written file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
  public:
    static bool Exists(const std::filesystem::path& path);
    // UTF-8 text; nothing (with a warning) when the file cannot be read.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    static std::optional<std::string> ReadAllBytes(const std::filesystem::path& path);
    // Atomic: temporary file in the same folder, flushed, then renamed over the target.
    static bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view utf8);
    static bool WriteAllBytesAtomic(const std::filesystem::path& path, std::string_view bytes);
    // Converts text that may start with a byte-order mark to UTF-8 (no mark).
    static std::string DecodeText(std::string_view bytes);
};

}  // namespace engine
