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
    // Why nothing can be written in `folder`, in plain words naming it ("the folder X is
    // read-only", "the disk holding the folder X is full"), or nothing when it looks writable.
    static std::optional<std::string> FolderProblem(const std::filesystem::path& folder);
    // UTF-8 text; nothing (with a warning) when the file cannot be read.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    static std::optional<std::string> ReadAllBytes(const std::filesystem::path& path);
    // Atomic: temporary file in the same folder, flushed, then renamed over the target.
    static bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view utf8);
    static bool WriteAllBytesAtomic(const std::filesystem::path& path, std::string_view bytes);
    // UTF-16 little-endian with a byte-order mark, written atomically.
    static bool WriteAllTextUtf16Atomic(const std::filesystem::path& path, std::string_view utf8);
    // Writes from the start of the file, creating it when missing but never cutting it short:
    // the tail of an older, longer file stays after the new bytes.
    static bool WriteBytesNoTruncate(const std::filesystem::path& path, std::string_view bytes);

    // The standard length-prefixed string: the byte length in 7-bit groups, lowest first,
    // the top bit set on every byte but the last, then the bytes (UTF-8 for text).
    static std::string EncodeLengthPrefixed(std::string_view bytes);
    // The first such string of `bytes` (anything after it is ignored); nothing when the
    // length is malformed or the bytes are cut short.
    static std::optional<std::string> DecodeLengthPrefixed(std::string_view bytes);
    // One length-prefixed string, written without truncation; read back as the first string.
    static bool WriteLengthPrefixedString(const std::filesystem::path& path, std::string_view text);
    static std::optional<std::string> ReadLengthPrefixedString(const std::filesystem::path& path);

    // Converts text that may start with a byte-order mark to UTF-8 (no mark).
    static std::string DecodeText(std::string_view bytes);
    // UTF-8 to UTF-16 little-endian bytes (no mark); malformed sequences become U+FFFD.
    static std::string EncodeUtf16LE(std::string_view utf8);
};

}  // namespace engine
