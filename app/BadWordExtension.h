#pragma once
// A text filter for forbidden words: one case-insensitive pattern per word that also matches
// the word with punctuation between its letters, leading word boundary required. Matches are
// replaced with "*beep*". Also tests whether a text holds only accepted characters
// (Vietnamese letters, digits, a few signs).
#include <string>
#include <string_view>
#include <vector>

class BadWordExtension {
  public:
    static constexpr std::string_view CensoredText = "*beep*";
    // {0} is the letter; the group takes any run of the punctuation that may hide a word. The
    // run is possessive (it never gives characters back), so a match cannot backtrack.
    static constexpr std::string_view PatternTemplate =
        R"re({0}(["!#$%&'()*+,./:;<=>?@^_`~-]*+))re";
    // The signs of that group.
    static constexpr std::string_view Punctuation = R"("!#$%&'()*+,./:;<=>?@^_`~-)";
    // Matching steps one search may take (about a millisecond each) before it gives up.
    static constexpr int MatchTimeLimit = 200;
    static constexpr std::string_view ACCEPT_CHARS =
        " 0123456789AÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶBCDĐEÉÈẺẼẸÊẾỀỂỄỆFGHIÍÌỈĨỊJKLMNOÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢPQRSTUÚÙỦŨỤƯỨ"
        "ỪỬỮỰVWXYÝỲỶỸỴZ^_"
        "aáàảãạâầấẩẫậăắằẳẵặbcdđeéèẻẽẹêếềểễệfghiíìỉĩịjklmnoóòỏõọôốồổỗộơớờởỡợpqrstuúùủũụưứừửữựvwxyýỳỷ"
        "ỹỵz~";
    static constexpr int Options = 1;  // ignore case

    // Builds one matcher per word, in list order. An empty list keeps the earlier state; an
    // empty word is skipped (it would match at every word boundary).
    static void Init(const std::vector<std::string>& badWords);
    static bool IsContainBadwords(const std::string& input);
    static std::string FilterBadwords(const std::string& input);
    // Exact per character: a letter written as base letter plus combining mark is refused.
    static bool IsMatchAcceptChars(const std::string& input);
    // The pattern of one word. Each character is matched literally (escaped). A run of
    // punctuation before a sign of the word stops short of that sign, so each run is taken
    // whole and never given back.
    static std::string AddRegex(const std::string& word);

    static bool initialized();
    static void SetInitialized(bool value);
};
