#include "framework/StringHelper.h"

namespace GFramework {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid sequence starting at i, or the length of its longest valid prefix
// (at least 1) as a negative number when it is broken.
int SequenceLength(const std::vector<std::uint8_t>& b, std::size_t i) {
    const std::uint8_t lead = b[i];
    if (lead < 0x80) return 1;
    int need;
    std::uint8_t lo = 0x80, hi = 0xBF;  // range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF)
        need = 1;
    else if (lead == 0xE0)
        need = 2, lo = 0xA0;
    else if (lead >= 0xE1 && lead <= 0xEC)
        need = 2;
    else if (lead == 0xED)
        need = 2, hi = 0x9F;  // no surrogates
    else if (lead >= 0xEE && lead <= 0xEF)
        need = 2;
    else if (lead == 0xF0)
        need = 3, lo = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3)
        need = 3;
    else if (lead == 0xF4)
        need = 3, hi = 0x8F;
    else
        return -1;
    for (int k = 1; k <= need; ++k) {
        const std::size_t at = i + static_cast<std::size_t>(k);
        const std::uint8_t min = k == 1 ? lo : 0x80, max = k == 1 ? hi : 0xBF;
        if (at >= b.size() || b[at] < min || b[at] > max) return -k;
    }
    return need + 1;
}

}  // namespace

std::string StringHelper::Utf8ByteArrayToString(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const int n = SequenceLength(bytes, i);
        if (n > 0) {
            out.append(reinterpret_cast<const char*>(bytes.data() + i),
                       static_cast<std::size_t>(n));
            i += static_cast<std::size_t>(n);
        } else {
            out += kReplacement;
            i += static_cast<std::size_t>(-n);
        }
    }
    return out;
}

std::vector<std::uint8_t> StringHelper::StringToUtf8ByteArray(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace GFramework
