/*
 * Pins down the text, date, colour, random and id helpers of ZQUtils by calling them with fixed
 * input and comparing the exact result. Bad input ends in one of two ways here: some helpers log
 * an error and return a fallback, others throw, and callers depend on which. Where a message
 * matters, a LogCapture is created before the call and its counts cover everything logged since
 * then. Random helpers can't be compared exactly, so their draws are checked against bounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/ZQUtils.h"
#include "engine/testing/TestWorld.h"

using engine::DateTime;

TEST(ZQUtilsFormat, DurationTexts) {
    struct Hms {
        int seconds, format;
        const char* text;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. Format 0 is a clock that drops the hours when they are zero
    // but keeps minutes and seconds, so 0 gives "00:00". Format 1 leaves out each zero unit and
    // ends every unit with a space, so 0 gives an empty text. Format 2 also gives an empty text.
    const Hms hms[] = {{3725, 0, "01:02:05"},  {125, 0, "02:05"}, {0, 0, "00:00"},
                       {3600, 1, "1h "},       {61, 1, "1m 1s "}, {0, 1, ""},
                       {3725, 1, "1h 2m 5s "}, {10, 2, ""}};
    for (const auto& c : hms)
        EXPECT_EQ(ZQUtils::SecondsToHMS(c.seconds, c.format), c.text) << c.seconds;

    // 1501 is 1440 + 60 + 1: one day, one hour and one minute.
    EXPECT_EQ(ZQUtils::MinutesToDHM(1501), "1d 1h 1m ");
    EXPECT_EQ(ZQUtils::MinutesToDHM(30), "30m ");
    // A caller's pattern numbers days, hours and minutes 0, 1 and 2; D2 pads the day to two
    // digits.
    EXPECT_EQ(ZQUtils::MinutesToDHM(1501, "{0:D2}d{1}h{2}m"), "01d1h1m");
    engine::LogCapture log;
    EXPECT_EQ(ZQUtils::MinutesToDHM(61, "{5}"), "1h 1m ");  // a bad format falls back, logged
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "MinutesToDHM"), 1);

    // Of ten characters, a limit of 6 plus three dots makes nine, which is shorter than the text.
    // At 7 the cropped form would be as long as the original, and the text comes back whole.
    EXPECT_EQ(ZQUtils::CropString("abcdefghij", 6), "abcdef...");
    EXPECT_EQ(ZQUtils::CropString("abcdefghij", 7), "abcdefghij");
    EXPECT_EQ(ZQUtils::CropString("", 2), "");
    EXPECT_EQ(ZQUtils::CropString("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 1),
              "\xC3\xA9...");  // whole characters
}

TEST(ZQUtilsFormat, Dates) {
    // Days are rounded up: midnight on 2 January is exactly 1, and one second later already counts
    // as 2.
    EXPECT_EQ(ZQUtils::ConvertToUnixTimestampInDay({1970, 1, 2}, true), 1);
    EXPECT_EQ(ZQUtils::ConvertToUnixTimestampInDay({1970, 1, 2, 0, 0, 1}, true), 2);
    // The 900 milliseconds are dropped on the way to a timestamp, while the reverse conversion
    // below keeps its half second as 500, so a round trip can lose the fraction.
    EXPECT_EQ(ZQUtils::ConvertToUnixTimestamp({1970, 1, 1, 0, 0, 1, 900}, true), 1.0);
    EXPECT_EQ(ZQUtils::ConvertFromUnixTimestamp(86400.5), (DateTime{1970, 1, 2, 0, 0, 0, 500}));
    // Values outside the range of dates, and NaN, throw instead of giving some arbitrary date.
    EXPECT_THROW(ZQUtils::ConvertFromUnixTimestamp(1e300), std::out_of_range);
    EXPECT_THROW(ZQUtils::ConvertFromUnixTimestamp(std::nan("")), std::out_of_range);

    engine::LogCapture log;
    // Year, month and day decide and the hour is ignored: the same day number in another month
    // differs, while 01:00 and 23:00 of one day match.
    EXPECT_FALSE(ZQUtils::CompareDate({2020, 5, 5, 10}, {2020, 6, 5, 10}));
    EXPECT_TRUE(ZQUtils::CompareDate({2020, 5, 5, 1}, {2020, 5, 5, 23}));
    EXPECT_TRUE(log.Contains("Compare date_________"));
    EXPECT_TRUE(log.Contains("YearA: 2020 MonthA: 5 DayOfMonthA: 5"));

    EXPECT_EQ(ZQUtils::DateToVNString({1990, 5, 3}), "3/5/1990");
    EXPECT_EQ(ZQUtils::GetBirthdayString({1990, 5, 3}), "5");
    EXPECT_EQ(ZQUtils::ConvertFromString("24/12/2001", "dd/MM/yyyy"), (DateTime{2001, 12, 24}));
    // February has no 31st, so parsing fails. The caller gets 3 May 1990 instead of an exception,
    // and the logged error carries both the text and the pattern.
    EXPECT_EQ(ZQUtils::ConvertFromString("31/02/2001", "dd/MM/yyyy"), (DateTime{1990, 5, 3}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "cannot parse birthday 31/02/2001-dd/MM/yyyy: "),
              1);
}

TEST(ZQUtilsFormat, ColoursAndHex) {
    // Digits run red, green, blue, alpha; 0x80 is 128, hence 128 / 255. The leading # is optional
    // and letter case doesn't matter, but the alpha pair is required.
    EXPECT_EQ(ZQUtils::HexToColor("#FF000080"), engine::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(ZQUtils::HexToColor("00ff00ff"), engine::Color(0, 1, 0, 1));
    EXPECT_THROW(ZQUtils::HexToColor("#FF0000"), engine::FormatError);
    EXPECT_THROW(ZQUtils::HexToColor("#GG000000"), engine::FormatError);

    // Alpha is left out, and 8 is padded to "08" so that each channel keeps two digits.
    EXPECT_EQ(ZQUtils::ColorToHex({255, 8, 0, 7}), "#FF0800");
    EXPECT_EQ(ZQUtils::HexToInt("#FF0800"), 0xFF0800);
    // Eight digits fill all 32 bits, so FFFFFFFF wraps to -1; a ninth digit overflows and throws.
    EXPECT_EQ(ZQUtils::HexToInt("FFFFFFFF"), -1);
    EXPECT_THROW(ZQUtils::HexToInt("#FF08zz"), engine::FormatError);
    EXPECT_THROW(ZQUtils::HexToInt("123456789"), engine::OverflowError);

    // 0.5 * 255 is 127.5, which rounds to 128 or 0x80. Alpha isn't packed.
    EXPECT_EQ(ZQUtils::ColorToInt(engine::Color(1, 0.5f, 0, 0.2f)), 0xFF8000);
    // Channels are clamped before packing: 2 becomes 255, while -1 and NaN become 0.
    EXPECT_EQ(ZQUtils::ColorToInt(engine::Color(2, -1, std::nanf(""), 1)), 0xFF0000);
    EXPECT_EQ(ZQUtils::IntToColor(0xFF8000),
              engine::Color(1, 128 / 255.0f, 0, 1));  // inverse of ColorToInt
    // With the top byte in use the number is read as red, green, blue, alpha, whereas 0xFF8000
    // above is read as opaque RGB. The cast is needed because the literal doesn't fit a signed
    // int.
    EXPECT_EQ(ZQUtils::IntToColor(static_cast<int>(0xFF000080u)),
              engine::Color(1, 0, 0, 128 / 255.0f));
}

TEST(ZQUtilsFormat, RandomDraws) {
    engine::LogCapture log;
    // Equal ends return that number; otherwise the upper end is excluded, so "5-10" gives 5 to 9.
    EXPECT_EQ(ZQUtils::GetRandomFormDistance("7-7"), 7);
    for (int i = 0; i < 50; ++i) {
        const int v = ZQUtils::GetRandomFormDistance("5-10");
        EXPECT_GE(v, 5);
        EXPECT_LT(v, 10);
    }
    EXPECT_EQ(ZQUtils::GetRandomFormDistance("-5-6"), 5);  // empty pieces dropped: the sign is lost
    EXPECT_EQ(ZQUtils::GetRandomFormDistance("x-3"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetRandomFormDistance Error:"), 1);
    EXPECT_EQ(ZQUtils::GetRandomFormDistance("4"), 0);
    EXPECT_EQ(ZQUtils::GetRandomFormDistance("3 to 4", {" to "}), 3);
    EXPECT_THROW(ZQUtils::RandomInt(-1), std::invalid_argument);
    EXPECT_THROW(ZQUtils::RandomInt(3, 2), std::invalid_argument);

    const engine::Vector3 centre(5, 5, 1);
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 p = ZQUtils::RandomPositionAroundPos(centre, 2);
        // The small allowance covers float rounding in the distance. Only x and y are drawn, so z
        // must match exactly.
        EXPECT_LE(engine::Vector3::Distance(p, centre), 2.0f + 1e-5f);
        EXPECT_EQ(p.z, 1);
    }
    EXPECT_EQ(ZQUtils::RandomPositionAroundPos(centre, 0), centre);
}

TEST(ZQUtilsFormat, AssertLines) {
    engine::TestWorld tw;
    struct Probe : engine::Behaviour {};
    Probe& probe = engine::GameObject::Create("P").AddComponent<Probe>();
    // The context object's type name becomes the tag; the call without one is tagged ASSERT. A
    // failed check is logged at Info level too and doesn't throw.
    ZQUtils::Assert(true, "ready", &probe);
    ZQUtils::AssertEquals(1, 2, "sum");
    const auto lines = tw.log().Messages(engine::LogLevel::Info);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "<b><color=#0080ff>[Probe]</color></b> <i><color=#ffff00>ready</color></i>: "
              "<b><color=#00ff00>OK</color></b>");
    EXPECT_EQ(lines[1],
              "<b><color=#0080ff>[ASSERT]</color></b> <i><color=#ffff00>sum</color></i>: "
              "<b><color=#ff5655>FAILED</color></b>");
}

TEST(ZQUtilsFormat, IdsAndDigest) {
    // 22 characters of a 64-letter alphabet carry 132 bits, enough for a 128-bit id without
    // padding.
    const std::string shortId = ZQUtils::CreatShortUID();
    EXPECT_EQ(shortId.size(), 22u);
    EXPECT_EQ(shortId.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    const std::string longId = ZQUtils::CreatLongUID();
    // Must stop the test on failure, because the checks below index into the text.
    ASSERT_EQ(longId.size(), 36u);
    for (const std::size_t dash : {8u, 13u, 18u, 23u})
        EXPECT_EQ(longId[dash], '-');
    EXPECT_EQ(longId[14], '4');  // a random (version 4) id
    EXPECT_NE(ZQUtils::CreatLongUID(), longId);
    EXPECT_EQ(ZQUtils::MD5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ZQUtils::MD5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
}
