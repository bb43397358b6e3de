#include "app/BadWordExtension.h"

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace {

struct FilterState {
    std::vector<std::unique_ptr<icu::RegexPattern>> badWordMatchers;
    bool initialized = false;
};

FilterState& State() {
    static FilterState state;
    return state;
}

icu::UnicodeString FromUtf8(const std::string& text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Letters and digits as they are; anything else as a code-point escape, so a word never
// changes the pattern's meaning.
std::string Literal(UChar32 c) {
    if (u_isalnum(c)) return ToUtf8(icu::UnicodeString(c));
    return fmt::format("\\x{{{:X}}}", static_cast<std::uint32_t>(c));
}

const std::unordered_set<UChar32>& AcceptedCodePoints() {
    static const std::unordered_set<UChar32> accepted = [] {
        std::unordered_set<UChar32> set;
        const icu::UnicodeString chars = FromUtf8(std::string(BadWordExtension::ACCEPT_CHARS));
        for (int32_t i = 0; i < chars.length(); i = chars.moveIndex32(i, 1))
            set.insert(chars.char32At(i));
        return set;
    }();
    return accepted;
}

}  // namespace

std::string BadWordExtension::AddRegex(const std::string& word) {
    const std::string_view tail = PatternTemplate.substr(3);  // after "{0}"
    const icu::UnicodeString letters = FromUtf8(word);
    std::string pieces;
    for (int32_t i = 0; i < letters.length(); i = letters.moveIndex32(i, 1))
        pieces += Literal(letters.char32At(i)) + std::string(tail);
    // Only the leading boundary is required, so a longer word keeps its tail ("badge").
    return "\\b(" + pieces + ")";
}

void BadWordExtension::Init(const std::vector<std::string>& badWords) {
    if (badWords.empty()) return;
    std::vector<std::unique_ptr<icu::RegexPattern>> matchers;
    for (const std::string& word : badWords) {
        if (word.empty()) continue;
        UErrorCode status = U_ZERO_ERROR;
        const uint32_t flags = (Options & 1) ? UREGEX_CASE_INSENSITIVE : 0;
        std::unique_ptr<icu::RegexPattern> pattern(
            icu::RegexPattern::compile(FromUtf8(AddRegex(word)), flags, status));
        if (U_FAILURE(status)) {
            engine::Log::Error(fmt::format("Bad word skipped, its pattern does not compile: {}",
                                           u_errorName(status)));
            continue;
        }
        matchers.push_back(std::move(pattern));
    }
    State().badWordMatchers = std::move(matchers);
    State().initialized = true;
}

bool BadWordExtension::IsContainBadwords(const std::string& input) {
    const icu::UnicodeString text = FromUtf8(input);
    for (const auto& pattern : State().badWordMatchers) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
        if (U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status)) return true;
    }
    return false;
}

std::string BadWordExtension::FilterBadwords(const std::string& input) {
    const FilterState& state = State();
    if (state.badWordMatchers.empty() || input.empty() || !state.initialized) return input;
    icu::UnicodeString text = FromUtf8(input);
    const icu::UnicodeString beep = FromUtf8(std::string(CensoredText));
    for (const auto& pattern : state.badWordMatchers) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
        if (U_FAILURE(status)) continue;
        icu::UnicodeString replaced = matcher->replaceAll(beep, status);
        if (U_SUCCESS(status)) text = replaced;
    }
    return ToUtf8(text);
}

bool BadWordExtension::IsMatchAcceptChars(const std::string& input) {
    const icu::UnicodeString text = FromUtf8(input);
    const auto& accepted = AcceptedCodePoints();
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        if (!accepted.count(text.char32At(i))) return false;
    return true;
}

bool BadWordExtension::initialized() {
    return State().initialized;
}
void BadWordExtension::SetInitialized(bool value) {
    State().initialized = value;
}
