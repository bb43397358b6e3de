/*
 * Decodes UTF-8 one code point at a time and checks whole texts by running that decoder over them.
 */
#include "online/transport/Utf8.h"

namespace Framework::Network {

char32_t Utf8::Next(std::string_view text, std::size_t& i, bool* valid) {
    // One byte forward, whatever the lead byte promised, so the next call can pick up a good
    // sequence that starts inside the bad one.
    const auto fail = [&] {
        ++i;
        if (valid) *valid = false;
        return kReplacement;
    };
    if (valid) *valid = true;
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        min = 0x10000;
    } else {
        return fail();
    }
    // i + extra is the index of the last byte needed, so it must lie inside the text.
    if (i + extra >= text.size()) return fail();
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return fail();
        cp = (cp << 6) | (c & 0x3F);
    }
    // min catches overlong forms: C0 80 decodes to 0, below the 0x80 a two-byte form must reach.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return fail();
    i += extra + 1;
    return cp;
}

bool Utf8::IsValid(std::string_view text) {
    std::size_t i = 0;
    bool ok = true;
    while (i < text.size() && ok)
        Next(text, i, &ok);
    return ok;
}

}  // namespace Framework::Network
