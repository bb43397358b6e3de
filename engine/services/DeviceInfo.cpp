/*
 * Keeps one random identifier per data folder and reports the amount of physical memory. The
 * identifier is the stored file's trimmed text when that passes the format check; otherwise a
 * fresh one is generated and must reach the disk before it is handed out.
 */
#include "engine/services/DeviceInfo.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

constexpr const char* kFileName = "device-id";

// Only lower-case digits pass, the form NewUuid writes; the version and variant digits are not
// checked.
bool IsUuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = s[i];
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// A version 4 (random) UUID.
std::string NewUuid() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(device() & 0xFF);
    // The low four random bits stay and the high four become version 4: 0xAB turns into 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become binary 10, the standard variant: 0xFF turns into 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // With two digits per byte, these dashes land at offsets 8, 13, 18 and 23, where IsUuid
        // expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}

// Lets an id followed by a line break still pass the exact length check in IsUuid.
std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    return s;
}

}  // namespace

std::optional<std::string> DeviceInfo::DeviceUniqueIdentifier() {
    const auto path = Paths::PersistentData(kFileName);
    if (!path) return std::nullopt;
    if (Files::Exists(*path)) {
        if (auto text = Files::ReadAllText(*path)) {
            const std::string id = Trimmed(*text);
            if (IsUuid(id)) return id;
        }
        Log::Warning("DeviceInfo: the stored device id is unreadable; making a new one");
    }
    const std::string id = NewUuid();
    if (!Files::WriteAllTextAtomic(*path, id)) {
        Log::Warning("DeviceInfo: cannot store the device id in " + path->string());
        return std::nullopt;
    }
    return id;
}

int DeviceInfo::SystemMemorySize() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Multiplies before dividing, in long long so that the byte count fits: 2097152 pages of 4096
    // bytes give 8192.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace engine
