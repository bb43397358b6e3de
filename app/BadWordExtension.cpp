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

// The punctuation run after a letter. When the word's next letter (U_SENTINEL after the last)
// is itself one of the run's signs, the run leaves it out and stops at its first occurrence,
// so the possessive run never has to give a character back.
std::string PunctuationRun(UChar32 next) {
    std::string signs(BadWordExtension::Punctuation);
    if (next >= 0 && next < 0x80) std::erase(signs, static_cast<char>(next));
    return "([" + signs + "]*+)";
}

// A matcher over `text` that gives up after the time limit; null when it cannot be made.
std::unique_ptr<icu::RegexMatcher> TimedMatcher(const icu::RegexPattern& pattern,
                                                const icu::UnicodeString& text,
                                                UErrorCode& status) {
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
    if (U_FAILURE(status)) return nullptr;
    matcher->setTimeLimit(BadWordExtension::MatchTimeLimit, status);
    return U_SUCCESS(status) ? std::move(matcher) : nullptr;
}

bool TimedOut(UErrorCode status, const std::string& input) {
    if (status != U_REGEX_TIME_OUT) return false;
    engine::Log::Warningf("Bad word search gave up on a text of {} bytes: it took too long",
                          input.size());
    return true;
}

}  // namespace

std::string BadWordExtension::AddRegex(const std::string& word) {
    const icu::UnicodeString letters = FromUtf8(word);
    std::string pieces;
    for (int32_t i = 0; i < letters.length(); i = letters.moveIndex32(i, 1)) {
        const int32_t after = letters.moveIndex32(i, 1);
        const UChar32 next = after < letters.length() ? letters.char32At(after) : U_SENTINEL;
        pieces += Literal(letters.char32At(i)) + PunctuationRun(next);
    }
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
        const auto matcher = TimedMatcher(*pattern, text, status);
        if (!matcher) continue;
        const bool found = matcher->find(status);
        // A text the matcher cannot finish with is refused rather than let through.
        if (TimedOut(status, input)) return true;
        if (U_SUCCESS(status) && found) return true;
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
        const auto matcher = TimedMatcher(*pattern, text, status);
        if (!matcher) continue;
        icu::UnicodeString replaced = matcher->replaceAll(beep, status);
        // Where the word lies is unknown, so the whole text is masked: IsContainBadwords
        // counts such a text as containing it, and the two must agree.
        if (TimedOut(status, input)) return std::string(CensoredText);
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
