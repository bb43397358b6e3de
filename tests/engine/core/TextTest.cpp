/*
 * Checks the Text functions that turn strings into numbers, flags, enums and dates and back again.
 * Most tests run a table of inputs and expected results, where an empty optional means that the
 * text is refused. The Try forms return that empty optional, while the Parse forms throw instead.
 * The later tests cover composite formats and the conversion between DateTime and the clock's time
 * points.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/Enum.h"
#include "engine/core/Text.h"

using engine::DateTime;
using engine::FormatError;
using engine::OverflowError;
using engine::Text;

namespace textsample {
// The gap between 0 and 10 leaves numbers without a name, which the parse test needs.
ENGINE_ENUM(Kind, int, None = 0, Bomb = 10, MeoXanh = 11)
}

namespace {

TEST(TextTest, IntegerParseForms) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Blanks around the number and one sign are accepted; separators, decimals, hex and trailing
    // letters are not. The last entry starts with a no-break space, which does not count as a
    // blank, and its literal is split so that the digit is not read as part of the hex escape.
    const Case cases[] = {
        {"42", 42},
        {"  -7\t", -7},
        {"+15", 15},
        {"\r\n3\n", 3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"12abc", {}},
        {"", {}},
        {" ", {}},
        {"1 2", {}},
        {"--1", {}},
        {"+", {}},
        {"1.0", {}},
        {"1,000", {}},
        {"0x10", {}},
        {"\xC2\xA0"
         "1",
         {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::TryParseInt32(c.text), c.expected) << "'" << c.text << "'";
    }
    EXPECT_EQ(Text::TryParseInt64("-9223372036854775808"), std::numeric_limits<long long>::min());
    EXPECT_EQ(Text::TryParseInt64("9223372036854775808"), std::nullopt);
    // Text that is no number is a FormatError; a well-formed one that does not fit is an
    // OverflowError. TryParseInt32 gives the same empty result for both.
    EXPECT_THROW(Text::ParseInt32("x"), FormatError);
    EXPECT_THROW(Text::ParseInt32(""), FormatError);
    EXPECT_THROW(Text::ParseInt32("99999999999"), OverflowError);
}

TEST(TextTest, FloatParseForms) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Commas after the first digit are simply dropped, wherever they stand: "2,5" is 25 and "1,,2"
    // is 12, but a leading comma is refused. A number too large becomes infinity and one too small
    // becomes 0, where the integer parser would refuse.
    const Case cases[] = {
        {"2.5", 2.5},
        {" -1.25 ", -1.25},
        {"+.5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"2.5e+1", 25.0},
        {"1,000.5", 1000.5},
        {"2,5", 25.0},
        {"1,,2", 12.0},
        {",5", {}},
        {"1e", {}},
        {"e5", {}},
        {".", {}},
        {"", {}},
        {"1.2.3", {}},
        {"1.5f", {}},
        {"- 1", {}},
        {"0x1p3", {}},
        {"1e5000", HUGE_VAL},
        {"-1e5000", -HUGE_VAL},
        {"1e-5000", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::TryParseDouble(c.text), c.expected) << "'" << c.text << "'";
    }
    // NaN is unequal to itself, so it cannot go in the table above.
    EXPECT_TRUE(std::isnan(*Text::TryParseDouble("NaN")));
    EXPECT_EQ(Text::TryParseFloat("-infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Text::TryParseFloat("0.1"), 0.1f);
    // Fits a double but is past the largest float, about 3.4e38, so it becomes infinity.
    EXPECT_EQ(Text::TryParseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_THROW(Text::ParseFloat("abc"), FormatError);
}

TEST(TextTest, BoolAndEnumParse) {
    EXPECT_EQ(Text::TryParseBool("True"), true);
    EXPECT_EQ(Text::TryParseBool(" fALSE "), false);
    EXPECT_EQ(Text::TryParseBool("1"), std::nullopt);
    EXPECT_EQ(Text::TryParseBool(""), std::nullopt);
    EXPECT_EQ(Text::TryParseBool("yes"), std::nullopt);

    using textsample::Kind;
    struct Case {
        const char* text;
        bool ignoreCase;
        std::optional<Kind> expected;
    };
    // A number is accepted only if it has a name: 10 is Bomb, but 7 is refused. Lists of names are
    // refused as well.
    const Case cases[] = {
        {"Bomb", false, Kind::Bomb},
        {" MeoXanh ", false, Kind::MeoXanh},
        {"meoxanh", false, {}},
        {"meoxanh", true, Kind::MeoXanh},
        {"10", false, Kind::Bomb},
        {" +11", false, Kind::MeoXanh},
        {"7", false, {}},
        {"", false, {}},
        {"Bomb,MeoXanh", false, {}},
        {"Lightning", false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::TryParseEnum<Kind>(c.text, c.ignoreCase), c.expected) << c.text;
    }
    EXPECT_THROW(Text::ParseEnum<Kind>("Nope"), FormatError);
}

TEST(TextTest, SplitKeepsEmptyPieces) {
    // There is always one piece more than there are separators, so an empty text gives one empty
    // piece.
    EXPECT_EQ(Text::Split("a;;b", ';'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Text::Split("", ';'), (std::vector<std::string>{""}));
    EXPECT_EQ(Text::Split("1,2;", ';'), (std::vector<std::string>{"1,2", ""}));
}

TEST(TextTest, IntegerTextForms) {
    struct Case {
        long long value;
        const char* format;
        const char* expected;
    };
    // D counts digits without the sign, so -5 with D3 is -005. In patterns, each trailing comma
    // divides by 1000, and up to three sections serve positive, negative and zero; the negative
    // one writes no sign itself. A bare % multiplies by 100, so 3 gives 300%, while a quoted one
    // is plain text.
    const Case cases[] = {
        {5, "", "5"},
        {-5, "D3", "-005"},
        {7, "D2", "07"},
        {123, "D2", "123"},
        {255, "X2", "FF"},
        {255, "x4", "00ff"},
        {10, "X", "A"},
        {1234567, "N0", "1,234,567"},
        {-1234, "N2", "-1,234.00"},
        {5, "F1", "5.0"},
        {5, "00", "05"},
        {125, "00", "125"},
        {0, "00", "00"},
        {1234, "#,##0", "1,234"},
        {1234567, "0,,", "1"},
        {5, "#", "5"},
        {0, "#", ""},
        {-5, "0;(0)", "(5)"},
        {0, "0;-0;zero", "zero"},
        {12, "0'%'", "12%"},
        {3, "0%", "300%"},
        {42, "[0]", "[42]"},
        {1234, "G2", "1.2E+03"},
        {1500, "P0", "150,000 %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::ToString(c.value, c.format), c.expected)
            << c.value << " '" << c.format << "'";
    }
    // A negative int32 in hexadecimal is its 32-bit pattern.
    EXPECT_EQ(Text::Format("{0:X}", -1), "FFFFFFFF");
    // The argument's type sets the width: 16 digits here against 8 for an int.
    EXPECT_EQ(Text::Format("{0:X}", static_cast<long long>(-1)), "FFFFFFFFFFFFFFFF");
}

TEST(TextTest, FloatingTextForms) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // Without a format, large and small values switch to an exponent, at 1E+15 and below 0.0001.
    // Exact halves go to the even digit: 2.5 with F0 is 2 and 2.25 with one decimal is 2.2. A
    // negative value that rounds to zero loses its sign in a pattern.
    const Case cases[] = {
        {2.5, "", "2.5"},
        {0.1, "", "0.1"},
        {-60, "", "-60"},
        {1e15, "", "1E+15"},
        {1e14, "", "100000000000000"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1.0 / 3, "", "0.3333333333333333"},
        {3.14159, "F2", "3.14"},
        {2.5, "F0", "2"},
        {1234.5, "N1", "1,234.5"},
        {0.125, "P1", "12.5 %"},
        {1234.5678, "E2", "1.23E+003"},
        {-0.5, "e", "-5.000000e-001"},
        {1234.5678, "G3", "1.23E+03"},
        {0.5, "0.00", "0.50"},
        {2.25, "0.#", "2.2"},
        {7.0, "0.##", "7"},
        {-0.001, "0.00", "0.00"},
        {12.3456, "#,##0.00", "12.35"},
        {1234.5, "C",
         "\xC2\xA4"
         "1,234.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::ToString(c.value, c.format), c.expected)
            << c.value << " '" << c.format << "'";
    }
    // Has to be written as a float; widened to a double first, it would show the digits of
    // 0.10000000149011612.
    EXPECT_EQ(Text::ToString(0.1f), "0.1");
    EXPECT_EQ(Text::ToString(1e7f), "1E+07");
    EXPECT_EQ(Text::ToString(16777216.0f), "16777216");
    EXPECT_EQ(Text::ToString(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(Text::ToString(-std::numeric_limits<double>::infinity()), "-Infinity");
    // D and X are for integers only.
    EXPECT_THROW(Text::ToString(2.5, "D2"), FormatError);
    EXPECT_THROW(Text::ToString(2.5, "X"), FormatError);
}

TEST(TextTest, CompositeFormat) {
    EXPECT_EQ(Text::Format("{0:D2}:{1:D2}", 3, 7), "03:07");
    EXPECT_EQ(Text::Format("uid:{0} coin:{1}", "abc", 1000), "uid:abc coin:1000");
    EXPECT_EQ(Text::Format("<{0}>{1}</{0}>", "b", "x"), "<b>x</b>");
    // A doubled brace stands for one literal brace.
    EXPECT_EQ(Text::Format("[{0}] {{ ", "T"), "[T] { ");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(Text::Format("|{0,5}|{1,-4}|", 42, "ab"), "|   42|ab  |");
    EXPECT_EQ(Text::Format("{0} {1}", true, 2.5f), "True 2.5");
    EXPECT_EQ(Text::Format("{0}", textsample::Kind::Bomb), "Bomb");
    // One argument is passed, so index 1 is out of range; the others are broken or negative
    // placeholders.
    for (const char* bad : {"{1}", "{", "}", "{x}", "{0", "{-1}"}) {
        EXPECT_THROW(Text::Format(bad, 1), FormatError) << bad;
    }
}

TEST(TextTest, DateTextAndExactParse) {
    const DateTime d{2017, 3, 9, 14, 5, 0, 250};
    EXPECT_EQ(Text::ToString(d, "yyyy-MM-dd HH:mm:ss,fff"), "2017-03-09 14:05:00,250");
    EXPECT_EQ(Text::ToString(d), "03/09/2017 14:05:00");
    EXPECT_EQ(Text::ToString(d, "D"), "Thursday, 09 March 2017");
    EXPECT_EQ(Text::ToString(d, "h:mm tt"), "2:05 PM");
    EXPECT_EQ(Text::ToString(d, "s"), "2017-03-09T14:05:00");
    // F drops trailing zeros, and with no digits left the point before them goes too.
    EXPECT_EQ(Text::ToString(DateTime{2017, 3, 9, 14, 5, 0, 0}, "ss.FFF"), "00");
    EXPECT_EQ(Text::ToString(d, "d/M/yyyy"), "9/3/2017");

    const char* exact = "yyyy-MM-dd HH:mm:ss,fff";
    EXPECT_EQ(Text::TryParseExact("2017-03-09 14:05:00,250", exact), d);
    struct Bad {
        const char* text;
    };
    // Each text breaks the pattern in one way: empty, no milliseconds, a leading blank, a
    // one-digit month, 30 February, hour 24, a digit too many, and slashes for dashes.
    for (const Bad b : {Bad{""}, Bad{"2017-03-09 14:05:00"}, Bad{" 2017-03-09 14:05:00,250"},
                        Bad{"2017-3-09 14:05:00,250"}, Bad{"2017-02-30 14:05:00,250"},
                        Bad{"2017-03-09 24:05:00,250"}, Bad{"2017-03-09 14:05:00,2500"},
                        Bad{"2017/03/09 14:05:00,250"}}) {
        EXPECT_EQ(Text::TryParseExact(b.text, exact), std::nullopt) << b.text;
    }
    EXPECT_EQ(Text::TryParseExact("03/09/2017 14:05:00", "G"), (DateTime{2017, 3, 9, 14, 5, 0, 0}));
    // PM adds 12 to the hour: 2 becomes 14.
    EXPECT_EQ(Text::TryParseExact("2:05 PM", "h:mm tt")->hour, 14);
    EXPECT_THROW(Text::ParseExact("nope", exact), FormatError);
}

TEST(TextTest, DateTimeAndTimePoints) {
    const DateTime d{2026, 1, 1, 0, 0, 0, 500};
    const auto t = d.ToTimePoint(false);
    // 1767225600 s is midnight UTC on 1 January 2026, and the 500 ms make up the last three
    // digits.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count(),
              1767225600500LL);
    EXPECT_EQ(DateTime::FromTimePoint(t, false), d);
    // The flag must be the same in both directions for the date to come back.
    EXPECT_EQ(DateTime::FromTimePoint(d.ToTimePoint(true), true), d);
    EXPECT_EQ(d.DayOfWeek(), 4);  // a Thursday
    EXPECT_TRUE(DateTime::IsValid(2024, 2, 29));
    EXPECT_FALSE(DateTime::IsValid(2023, 2, 29));
}

// Inputs that fuzzing found to overflow: digits past an int, and dates outside the clock's
// nanosecond range (the default date 0001-01-01 among them).
TEST(TextTest, DateFieldsAndTimePointsStayInRange) {
    EXPECT_EQ(Text::TryParseExact("9999999999", "ssssssssss"), std::nullopt);
    EXPECT_EQ(Text::TryParseExact("99999999999999999999", "yyyyyyyyyyyyyyyyyyyy"), std::nullopt);
    EXPECT_EQ(Text::TryParseExact("1234567890", "ffffffffff"), std::nullopt);
    // Nine digits with leading zeros still fit. Fields that the pattern does not name take their
    // lowest value, here 1 January at midnight.
    EXPECT_EQ(Text::TryParseExact("000002017", "yyyyyyyyy"), (DateTime{2017, 1, 1}));

    // A 64-bit count of nanoseconds reaches about 9223372036.85 s either side of 1970, so the two
    // middle dates are the first whole seconds outside it.
    const struct {
        DateTime date;
        long long secondsSince1970;
    } cases[] = {
        {DateTime{}, -62135596800LL},
        {DateTime{1677, 9, 21, 0, 12, 43, 0}, -9223372037LL},
        {DateTime{2262, 4, 11, 23, 47, 17, 0}, 9223372037LL},
        {DateTime{9999, 12, 31, 23, 59, 59, 999}, 253402300799LL},
    };
    for (const auto& c : cases) {
        const auto t = c.date.ToTimePoint(false);
        // Rounds down even before 1970, and drops the 999 ms of the last case; the comparison
        // below still checks them.
        EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(t).time_since_epoch().count(),
                  c.secondsSince1970)
            << c.date.year;
        EXPECT_EQ(DateTime::FromTimePoint(t, false), c.date) << c.date.year;
    }
}

// Widths and precisions that would make the text as big as memory are format errors.
TEST(TextTest, CompositeFormatRefusesHugeWidthsAndPrecisions) {
    for (const char* bad :
         {"{0,1066666665}", "{0,-1000000}", "{0,1000000}", "{0,-2147483648}", "{0:F999999999}",
          "{0:D999999999}", "{0:E999999999}", "{0:N100}", "{0:X99999999999}"}) {
        EXPECT_THROW(Text::Format(bad, 5), FormatError) << bad;
    }
    // The value is formatted first and then padded: 05 becomes three characters wide.
    EXPECT_EQ(Text::Format("{0,3:D2}", 5), " 05");
    // The largest sizes tried that still pass: precision 99, where N100 is refused, and width
    // 999999, where 1000000 is refused.
    EXPECT_EQ(Text::Format("{0:D99}", 5).size(), 99u);
    EXPECT_EQ(Text::Format("{0,999999}", 5).size(), 999999u);
}

}  // namespace
