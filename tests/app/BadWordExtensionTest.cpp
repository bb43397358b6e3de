#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BadWordExtension.h"
#include "engine/core/Log.h"

namespace {

struct FilterCase {
    const char* input;
    const char* filtered;
};

}  // namespace

// The filter's state is process-wide; these tests run in order within one suite.
TEST(BadWordExtension, EmptyBeforeInit) {
    EXPECT_FALSE(BadWordExtension::initialized());
    EXPECT_FALSE(BadWordExtension::IsContainBadwords("bad"));
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad"), "bad");
    BadWordExtension::Init({});
    EXPECT_FALSE(BadWordExtension::initialized());
}

TEST(BadWordExtension, FiltersWordsHiddenByPunctuationAndCase) {
    BadWordExtension::Init({"bad", "đĩ", "a+b"});
    ASSERT_TRUE(BadWordExtension::initialized());
    const FilterCase cases[] = {
        {"so b.a.d! today", "so *beep* today"},
        {"B-A-D", "*beep*"},
        {"Bad", "*beep*"},
        {"badge", "*beep*ge"},
        {"xbad", "xbad"},
        {"bead", "bead"},
        {"ĐĨ Đĩ", "*beep* *beep*"},
        {"a+b", "*beep*"},  // the word's own signs match literally
        {"aab", "aab"},     // "+" does not act as a repeat
        {"a+bb", "*beep*b"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BadWordExtension::FilterBadwords(c.input), c.filtered) << c.input;
    EXPECT_TRUE(BadWordExtension::IsContainBadwords("it is b_a_d"));
    EXPECT_FALSE(BadWordExtension::IsContainBadwords("all good"));

    // A later word is applied to the text earlier words replaced: "beep" matches inside
    // "*beep*", its trailing star included.
    BadWordExtension::Init({"bad", "beep"});
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad"), "**beep*");

    BadWordExtension::Init({});  // keeps the matchers
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad"), "**beep*");
    BadWordExtension::SetInitialized(false);
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad"), "bad");
    BadWordExtension::SetInitialized(true);
}

TEST(BadWordExtension, PatternOfOneWord) {
    EXPECT_EQ(BadWordExtension::AddRegex("ab"),
              R"re(\b(a(["!#$%&'()*+,./:;<=>?@^_`~-]*+)b(["!#$%&'()*+,./:;<=>?@^_`~-]*+)))re");
    EXPECT_EQ(BadWordExtension::AddRegex("."), R"re(\b(\x{2E}(["!#$%&'()*+,./:;<=>?@^_`~-]*+)))re");
    // The run before a sign of the word leaves that sign out.
    EXPECT_EQ(BadWordExtension::AddRegex("a."),
              R"re(\b(a(["!#$%&'()*+,/:;<=>?@^_`~-]*+)\x{2E}(["!#$%&'()*+,./:;<=>?@^_`~-]*+)))re");
}

// Words made of the very signs the punctuation runs take once made the matcher backtrack
// without end: "f***k" against "f" and 400 stars took seconds, thirteen "_" against
// twenty-one hung. Each search now ends at once, with the same matches as before.
TEST(BadWordExtension, WordsOfPunctuationDoNotBacktrack) {
    engine::LogCapture log;
    BadWordExtension::Init({"f***k", std::string(13, '_')});
    const FilterCase cases[] = {
        {"f***k", "*beep*"},
        {"f*-*-*k!", "*beep*"},
        {"F**.*K", "*beep*"},
        {"f**k", "f**k"},  // one star short
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BadWordExtension::FilterBadwords(c.input), c.filtered) << c.input;

    const std::string stars = "f" + std::string(400, '*');
    EXPECT_FALSE(BadWordExtension::IsContainBadwords(stars));
    EXPECT_EQ(BadWordExtension::FilterBadwords(stars), stars);
    EXPECT_TRUE(BadWordExtension::IsContainBadwords(std::string(21, '_')));
    EXPECT_EQ(BadWordExtension::FilterBadwords(std::string(21, '_')), "*beep*");
    EXPECT_FALSE(BadWordExtension::IsContainBadwords(std::string(12, '_')));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "gave up"), 0);
    BadWordExtension::Init({"bad", "beep"});
}

TEST(BadWordExtension, AcceptedCharacters) {
    const struct {
        const char* input;
        bool accepted;
    } cases[] = {
        {"", true},
        {"Xin chào thế giới 2024", true},
        {"Đường_phố~^", true},
        {"hello!", false},
        {"straße", false},
        {"a\xcc\x81", false},  // "a" + combining acute: not the precomposed letter
        {"\xff", false},       // not UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(BadWordExtension::IsMatchAcceptChars(c.input), c.accepted) << c.input;
}
