/*
 * Measures bracket nesting in one pass over raw text, so that Check can refuse text that is too
 * deep before a recursive reader sees it. It does not validate the JSON.
 */
#include "online/transport/JsonDepth.h"

#include <stdexcept>
#include <string>

namespace Framework::Network {

bool JsonDepth::Within(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With limit 2, "[[1]]" passes and "[[[" fails at its third bracket.
            if (++depth > limit) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Unmatched closing brackets are ignored, so they cannot push the depth below zero and
            // hide later nesting.
            --depth;
        }
    }
    return true;
}

void JsonDepth::Check(std::string_view text, std::string_view what) {
    if (!Within(text))
        throw std::runtime_error(std::string(what) + " is nested deeper than " +
                                 std::to_string(kMaxDepth) + " levels");
}

}  // namespace Framework::Network
