/*
 * Reads and writes whole files and converts between UTF-8, UTF-16 and length-prefixed strings. The
 * text and string methods are thin layers over a few byte-level ones: a read loads the whole file
 * before anything is decoded, and a write encodes everything before the target is touched.
 * Replacing writes go through WriteAllBytesAtomic, while length-prefixed strings go through
 * WriteBytesNoTruncate, which changes the target in place. File system failures come back as false
 * or nothing, and no state is kept between calls.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Bytes are taken in pairs, so an odd last byte is dropped. A high surrogate joins the next unit
// only when that is a low one; otherwise the next unit is left for its own turn.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[i]),
                   b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t cp = unit(i);
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t lo = unit(i + 2);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                // Each surrogate carries ten bits of the code point less 0x10000: D83D DE00 gives
                // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                i += 2;
            }
        }
        // A surrogate left unpaired has no UTF-8 form.
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = kReplacement;
        Text::AppendUtf8(out, cp);
    }
    return out;
}

// The code point starting at bytes[i], advancing i; U+FFFD (one byte consumed) for a
// malformed, overlong or surrogate sequence.
char32_t NextCodePoint(std::string_view bytes, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(bytes[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0, min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return kReplacement;
    }
    // Up to here only the lead byte is consumed, so after a failure the next call starts at the
    // byte that follows it and a valid character there is not swallowed.
    if (i + static_cast<std::size_t>(extra) > bytes.size()) return kReplacement;
    for (int k = 0; k < extra; ++k) {
        const auto b = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (b & 0x3F);
    }
    // min is the lowest code point that needs this length: C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    i += static_cast<std::size_t>(extra);
    return cp;
}

void AppendUtf16LE(std::string& out, char16_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Files::FolderProblem(const std::filesystem::path& folder) {
    struct statvfs fs {};
    const std::string name = folder.string();
    if (::statvfs(name.c_str(), &fs) == 0) {
        if ((fs.f_flag & ST_RDONLY) != 0)
            return "the folder " + name + " is read-only (its file system is mounted read-only)";
        if (fs.f_bavail == 0) return "the disk holding the folder " + name + " is full";
        // A file system that reports an inode total of zero is not taken for one that has run out.
        if (fs.f_files > 0 && fs.f_favail == 0)
            return "the disk holding the folder " + name + " has no free inodes";
    }
    // Another error, such as a missing folder, gives no answer here instead of being called
    // read-only.
    if (::access(name.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
        return "the folder " + name + " is read-only for this user";
    return std::nullopt;
}

std::optional<std::string> Files::ReadAllBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Files::DecodeText(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return std::string(bytes.substr(3));
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE")
        return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF")
        return Utf16ToUtf8(bytes.substr(2), true);
    return std::string(bytes);
}

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) {
        Log::Warningf("Cannot read file {}", path.string());
        return std::nullopt;
    }
    return DecodeText(*bytes);
}

bool Files::WriteAllTextAtomic(const std::filesystem::path& path, std::string_view utf8) {
    return WriteAllBytesAtomic(path, utf8);
}

bool Files::WriteAllBytesAtomic(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::random_device rd;
    // The name stays in the target's folder because a rename is atomic only within one file
    // system; the random number makes it unlikely that two writers share a temporary file.
    const auto tmp = std::filesystem::path(path.string() + ".tmp" + std::to_string(rd()));
    {
        std::FILE* f = std::fopen(tmp.c_str(), "wb");
        if (!f) {
            Log::Errorf("Cannot write file {}", path.string());
            return false;
        }
        // The bytes must be on disk before the rename, or a power cut could leave the new name on
        // an empty or partial file.
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() &&
                        std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
        std::fclose(f);
        if (!ok) {
            std::filesystem::remove(tmp, ec);
            Log::Errorf("Cannot write file {}", path.string());
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        Log::Errorf("Cannot replace file {}", path.string());
        return false;
    }
    return true;
}

bool Files::WriteAllTextUtf16Atomic(const std::filesystem::path& path, std::string_view utf8) {
    return WriteAllBytesAtomic(path, "\xFF\xFE" + EncodeUtf16LE(utf8));
}

std::string Files::EncodeUtf16LE(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 2);
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x10000) {
            AppendUtf16LE(out, static_cast<char16_t>(cp));
        } else {
            // The reverse of the pairing in Utf16ToUtf8: U+1F600 less 0x10000 is 0xF600, whose top
            // ten bits 0x3D give D83D and low ten bits 0x200 give DE00.
            AppendUtf16LE(out, static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            AppendUtf16LE(out, static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
    }
    return out;
}

bool Files::WriteBytesNoTruncate(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Errorf("Cannot write file {}", path.string());
        return false;
    }
    bool ok = true;
    // write may take fewer bytes than asked, so the loop goes on from done; a call interrupted by
    // a signal is simply repeated.
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released after a failure too, and an error it
    // reports also counts.
    ok = ::close(fd) == 0 && ok;
    if (!ok) Log::Errorf("Cannot write file {}", path.string());
    return ok;
}

std::string Files::EncodeLengthPrefixed(std::string_view bytes) {
    std::string out;
    auto length = static_cast<std::uint64_t>(bytes.size());
    // The loop runs at least once, so an empty string still gets its length byte 0. A length of
    // 300 gives 0xAC (44 with the top bit set), then 0x02.
    do {
        const auto group = static_cast<unsigned char>(length & 0x7F);
        length >>= 7;
        out += static_cast<char>(length ? group | 0x80 : group);
    } while (length);
    out.append(bytes);
    return out;
}

std::optional<std::string> Files::DecodeLengthPrefixed(std::string_view bytes) {
    std::uint64_t length = 0;
    std::size_t i = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28 || i >= bytes.size()) return std::nullopt;  // at most five groups
        const auto b = static_cast<unsigned char>(bytes[i++]);
        length |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    // Five groups can carry 35 bits, so the length is held to the signed 32-bit range. It is
    // compared with what is left rather than added to i; the subtraction cannot wrap because i
    // never exceeds the size.
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) ||
        length > bytes.size() - i)
        return std::nullopt;
    return std::string(bytes.substr(i, static_cast<std::size_t>(length)));
}

bool Files::WriteLengthPrefixedString(const std::filesystem::path& path, std::string_view text) {
    return WriteBytesNoTruncate(path, EncodeLengthPrefixed(text));
}

std::optional<std::string> Files::ReadLengthPrefixedString(const std::filesystem::path& path) {
    const auto bytes = ReadAllBytes(path);
    if (!bytes) {
        Log::Warningf("Cannot read file {}", path.string());
        return std::nullopt;
    }
    auto text = DecodeLengthPrefixed(*bytes);
    if (!text) Log::Warningf("File {} does not start with a whole string", path.string());
    return text;
}

}  // namespace engine
