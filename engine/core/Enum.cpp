/*
 * Turns the text of an enumerator list into names and values, and compares names for the lookups
 * in Enum.h. The ENGINE_ENUM macros hand over their list as text, so the numbering here has to
 * match the compiler's: a member without a value takes the previous value plus one.
 */
#include "engine/core/Enum.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/Text.h"

namespace engine {
std::vector<EnumEntry> ParseEnumList(std::string_view list) {
    std::vector<EnumEntry> out;
    long long next = 0;
    std::size_t start = 0;
    // After a trailing comma start equals size(); substr then gives an empty item, which is
    // skipped without using up a value.
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        std::string_view item = Text::Trim(list.substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) continue;
        const std::size_t eq = item.find('=');
        std::string name(Text::Trim(item.substr(0, eq)));
        if (eq != std::string_view::npos) {
            const std::string valueText(Text::Trim(item.substr(eq + 1)));
            // Values may be written as another member's name; resolve those first.
            bool found = false;
            // With "None = 0, Click, Tap = Click", Click gets 1 and Tap finds it here, so both
            // share 1.
            for (const auto& e : out) {
                if (e.name == valueText) {
                    next = e.value;
                    found = true;
                }
            }
            // Base 0 reads the prefix as the enum does: "0x10" is 16 and "010" is 8. Text that
            // does not start as a number makes stoll throw.
            if (!found) next = std::stoll(valueText, nullptr, 0);
        }
        out.push_back({next, std::move(name)});
        ++next;
    }
    return out;
}

bool EnumNameEquals(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (ignoreCase) {
            // tolower is undefined for negative values other than EOF, hence the cast through
            // unsigned char.
            x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
            y = static_cast<char>(std::tolower(static_cast<unsigned char>(y)));
        }
        if (x != y) return false;
    }
    return true;
}

}  // namespace engine
