/*
 * Pins the text forms of the stage, inventory and achievement maps and how much foreign text their
 * readers accept. Writers and readers are tested apart first and then chained, so that a written
 * map has to read back equal. Readers report bad input through Info log lines and not by throwing,
 * which is why the reader tests keep a LogCapture alive around the calls. The rest covers the
 * stage number an UpdateUserInfoRequest settles on and the MyExtensions accessors, which turn a
 * possibly null JSON pointer into a value or the caller's default.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "online/messages/MyExtensions.h"
#include "online/messages/NetworkUtil.h"
#include "online/messages/UserInfoMessages.h"

namespace {

using Json = nlohmann::ordered_json;

// The expected text follows insertion order: stage 2 goes in before 1 and comes out first, so a
// map type that sorts its keys would fail here.
TEST(NetworkUtil, WritersKeepMapOrderAndForms) {
    StageMap stages;
    EXPECT_EQ(NetworkUtil::GetStageString(stages), "{}");
    stages[2] = StageInfo(2, 95);
    stages[1] = StageInfo(1, 120);
    stages[7] = StageInfo(9, -3);  // the value's id is written, not the key
    EXPECT_EQ(NetworkUtil::GetStageString(stages), R"({"2":95,"1":120,"9":-3})");

    InventoryMap items;
    EXPECT_EQ(NetworkUtil::GetInventoryString(items), "{}");
    items["UserItem_Stamina"] = InventoryInfo("UserItem_Stamina", 0);
    items["UserItem_Coin"] = InventoryInfo("UserItem_Coin", 3);
    EXPECT_EQ(NetworkUtil::GetInventoryString(items),
              R"({"UserItem_Stamina":0,"UserItem_Coin":3})");

    AchievementMap achievements;
    EXPECT_EQ(NetworkUtil::GetAchievementString(achievements), "{}");
    // An achievement is written as an array of its number and its two flags as 1 or 0, so (3, 10,
    // true, false) becomes [10,1,0] under the name 3.
    achievements[3] = AchievmentInfo(3, 10, true, false);
    achievements[7] = AchievmentInfo(7, 2, false, true);
    EXPECT_EQ(NetworkUtil::GetAchievementString(achievements), R"({"3":[10,1,0],"7":[2,0,1]})");
}

TEST(NetworkUtil, InventoryNamesThatWouldBreakTheTextAreEscaped) {
    InventoryMap items;
    // The name holds one quote and one backslash. Written raw, the quote would end the member name
    // early and the text could not be parsed again.
    items["odd\"name\\"] = InventoryInfo("odd\"name\\", 4);
    items["ok"] = InventoryInfo("ok", 1);
    const std::string text = NetworkUtil::GetInventoryString(items);
    EXPECT_EQ(text, R"({"odd\"name\\":4,"ok":1})");
    // Capturing starts after the writing, so the empty log below speaks for the reader alone.
    engine::LogCapture log;
    const InventoryMap back = NetworkUtil::GetInventory(text);
    EXPECT_EQ(back, items);
    EXPECT_TRUE(log.Entries().empty());
}

// A name that is not an int is skipped without a log line, while a value that is not an int logs
// one line and ends the reading, with the entries before it kept.
TEST(NetworkUtil, ReadersTakeWhatTheyCanAndLogTheRest) {
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> stages;
        int logLines;
    };
    // 1e2 is the whole number 100 and is taken, while 7.5 has a fraction and 1e10 does not fit an
    // int, so both end the reading; after 7.5 the valid member 3 is lost too. For a repeated name
    // the later value wins, 6 over 5. The name 99999999999 overflows an int and is skipped just
    // like x.
    const Case cases[] = {
        {"{}", {}, 0},
        {"", {}, 1},
        {"not json", {}, 1},
        {"[1,2]", {}, 1},
        {R"({"1":100,"x":5,"2":7})", {{1, 100}, {2, 7}}, 0},
        {R"({"1":100,"2":"7"})", {{1, 100}}, 1},
        {R"({"1":100,"2":7.5,"3":1})", {{1, 100}}, 1},
        {R"({"1":100,"2":null})", {{1, 100}}, 1},
        {R"({" 3 ":1e2,"-4":-3})", {{3, 100}, {-4, -3}}, 0},
        {R"({"1":5,"1":6})", {{1, 6}}, 0},
        {R"({"1":5,"2":1e10})", {{1, 5}}, 1},
        {R"({"99999999999":1,"4":2})", {{4, 2}}, 0},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const StageMap map = NetworkUtil::GetStage(c.text);
        // A vector compares the order as well as the content: 3 has to come out before -4, as in
        // the text.
        std::vector<std::pair<int, int>> got;
        for (const auto& [key, info] : map) {
            EXPECT_EQ(key, info.m_Id) << c.text;
            got.emplace_back(info.m_Id, info.m_Score);
        }
        EXPECT_EQ(got, c.stages) << c.text;
        EXPECT_EQ(log.Messages(engine::LogLevel::Info).size(), static_cast<std::size_t>(c.logLines))
            << c.text;
        // Together with the count above this shows that nothing was logged at another level.
        EXPECT_EQ(log.Entries().size(), static_cast<std::size_t>(c.logLines)) << c.text;
    }
}

// Where the stage reader lets a later repeat win, this one stops at it: a keeps 1, b is in, and c
// is not reached.
TEST(NetworkUtil, InventoryReaderTakesAnyNameAndStopsAtARepeat) {
    engine::LogCapture log;
    const InventoryMap map = NetworkUtil::GetInventory(R"({"a":1,"b":2,"a":3,"c":4})");
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("a"), InventoryInfo("a", 1));
    EXPECT_EQ(map.at("b"), InventoryInfo("b", 2));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "repeated"), 1);

    // A count given as a string ends the reading as well, with x already stored.
    const InventoryMap bad = NetworkUtil::GetInventory(R"({"x":1,"y":"2"})");
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad.at("x").m_Count, 1);
}

TEST(NetworkUtil, AchievementReader) {
    struct Case {
        const char* text;
        std::vector<AchievmentInfo> entries;
        bool logged;
    };
    // A flag is true for 1 and false for other numbers, so the 2 in [3,2,1] reads as false. A
    // short array, a bare number or a string inside the array is logged and its entry dropped,
    // while the name x is skipped silently.
    const Case cases[] = {
        {R"({"5":[3,1,1]})", {AchievmentInfo(5, 3, true, true)}, false},
        {R"({"5":[3,2,1]})", {AchievmentInfo(5, 3, false, true)}, false},
        {R"({"5":[3,1]})", {}, true},
        {R"({"5":3})", {}, true},
        {R"({"x":[1,1,1],"6":[0,0,0]})", {AchievmentInfo(6, 0, false, false)}, false},
        {R"({"6":[1,0,0],"7":[1,"1",0]})", {AchievmentInfo(6, 1, false, false)}, true},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        std::vector<AchievmentInfo> got;
        for (const auto& [key, info] : NetworkUtil::GetAchievement(c.text))
            got.push_back(info);
        EXPECT_EQ(got, c.entries) << c.text;
        // The empty search text matches any line, so this asks whether anything was logged at
        // Info.
        EXPECT_EQ(log.Contains(engine::LogLevel::Info, ""), c.logged) << c.text;
    }
}

TEST(NetworkUtil, WrittenMapsReadBack) {
    StageMap stages;
    stages[4] = StageInfo(4, 10);
    stages[1] = StageInfo(1, 0);
    EXPECT_EQ(NetworkUtil::GetStage(NetworkUtil::GetStageString(stages)), stages);
    InventoryMap items;
    items["B"] = InventoryInfo("", 2);  // the reader sets each id to its key
    items["A"] = InventoryInfo("A", -1);
    // B has an empty id of its own and still reads back under B, so the inventory writer names
    // members by map key, where the stage writer uses the id in the value.
    InventoryMap expected = items;
    expected["B"].m_Id = "B";
    EXPECT_EQ(NetworkUtil::GetInventory(NetworkUtil::GetInventoryString(items)), expected);
    AchievementMap achievements;
    achievements[9] = AchievmentInfo(9, 5, true, false);
    achievements[2] = AchievmentInfo(2, 0, false, true);
    EXPECT_EQ(NetworkUtil::GetAchievement(NetworkUtil::GetAchievementString(achievements)),
              achievements);
}

// The last index is the entry count less one: 5 entries give 4, which beats 2 but loses to 9. An
// empty map would give -1 and so leaves the given 0.
TEST(NetworkUtil, StageNumberIsTheLargerOfTheGivenNumberAndTheLastIndex) {
    const struct {
        int entries;
        int stageNumber;
        int expected;
    } cases[] = {{5, 2, 4}, {5, 9, 9}, {0, 0, 0}, {1, 0, 0}};
    for (const auto& c : cases) {
        StageMap stages;
        for (int i = 0; i < c.entries; ++i)
            stages[i] = StageInfo(i, 1);
        const UpdateUserInfoRequest r(0, {}, stages, c.stageNumber, {}, "");
        EXPECT_EQ(r.stage_number, c.expected) << c.entries << " " << c.stageNumber;
        // The constructor takes no account data, so these members keep their defaults until a
        // caller sets them.
        EXPECT_EQ(r.sns_type, 0);
        EXPECT_EQ(r.access_token, "");
        EXPECT_FALSE(r.last_time);
    }
}

TEST(MyExtensions, Accessors) {
    const Json doc =
        MyExtensions::Parse(R"({"s":"caf\u00e9 \n","n":5,"f":2.5,"t":true,"z":null,"e":[],)"
                            R"("a":[1,"2"],"o":{"k":1},"i":" 42 ","x":"4x"})");
    // The pointers lead into doc, which must outlive them. A misspelt name makes at() throw
    // instead of passing for a null value.
    const auto at = [&](const char* k) { return &doc.at(k); };
    EXPECT_TRUE(MyExtensions::IsNullOrEmpty(nullptr));
    EXPECT_TRUE(MyExtensions::IsNullOrEmpty(at("z")));
    EXPECT_TRUE(MyExtensions::IsNullOrEmpty(at("e")));
    EXPECT_FALSE(MyExtensions::IsNullOrEmpty(at("o")));

    // The escape for é is decoded to UTF-8, but the newline escape stays as two characters, a
    // backslash and an n.
    EXPECT_EQ(MyExtensions::GetStr(at("s"), "d"), "caf\xC3\xA9 \\n");
    EXPECT_EQ(MyExtensions::GetStr(at("n"), "d"), "5");
    EXPECT_EQ(MyExtensions::GetStr(at("f"), "d"), "2.5");
    EXPECT_EQ(MyExtensions::GetStr(at("t"), "d"), "True");
    // Containers give the default even when they have content, as a and o do.
    for (const char* k : {"z", "e", "a", "o"})
        EXPECT_EQ(MyExtensions::GetStr(at(k), "d"), "d") << k;
    EXPECT_EQ(MyExtensions::GetStr(nullptr, "d"), "d");

    EXPECT_EQ(MyExtensions::GetInt(at("n"), 9), 5);
    EXPECT_EQ(MyExtensions::GetInt(at("i"), 9), 42);
    // A value that is present but not a whole number gives 0; the default 9 is kept for null and
    // for a missing pointer.
    EXPECT_EQ(MyExtensions::GetInt(at("x"), 9), 0);
    EXPECT_EQ(MyExtensions::GetInt(at("f"), 9), 0);
    EXPECT_EQ(MyExtensions::GetInt(at("z"), 9), 9);
    EXPECT_EQ(MyExtensions::GetInt(nullptr, 9), 9);

    EXPECT_TRUE(MyExtensions::GetBool(at("t"), false));
    // A number is not read as a flag: 5 gives false even against a default of true, while the
    // empty array falls back to the default.
    EXPECT_FALSE(MyExtensions::GetBool(at("n"), true));
    EXPECT_TRUE(MyExtensions::GetBool(at("e"), true));

    EXPECT_EQ(MyExtensions::GetList(at("a")).size(), 2u);
    // An object is accepted as a list too, with one entry for its single member.
    EXPECT_EQ(MyExtensions::GetList(at("o")).size(), 1u);
    EXPECT_TRUE(MyExtensions::GetList(at("n")).empty());
    EXPECT_TRUE(MyExtensions::GetList(nullptr).empty());
}

TEST(MyExtensions, GetStrReplacesUnicodeEscapesOnlyAsWrittenInTheMessage) {
    const struct {
        const char* written;  // between the quotes of the message
        const char* text;
    } cases[] = {
        {R"(caf\u00e9)", "caf\xC3\xA9"},
        {R"(\U00C9t\u00E9)", "\xC3\x89t\xC3\xA9"},  // capital U, capital hex digits
        {R"(a\nb\tc\/d)", R"(a\nb\tc\/d)"},
        {R"(say \"hi\")", R"(say \"hi\")"},
        {R"(back\\slash)", R"(back\\slash)"},
        {R"(\\u0041)", R"(\\u0041)"},  // an escaped backslash, then plain text
        {R"(\u00zz \u12)", R"(\u00zz \u12)"},
        {R"(\ud83d\ude00!)", "\xF0\x9F\x98\x80!"},
        {R"(\ud83d alone)", "\xEF\xBF\xBD alone"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // The same text is tried as an array element and as a member value. In the outer name 0065
        // is the letter e, so it must read as key.
        const Json doc = MyExtensions::Parse(std::string(R"({"k\u0065y": [ ")") + c.written +
                                             R"(" , {"in":")" + c.written + R"("} ]})");
        ASSERT_TRUE(doc.contains("key")) << c.written;  // member names are read as usual
        EXPECT_EQ(MyExtensions::GetStr(&doc["key"][0], "d"), c.text) << c.written;
        EXPECT_EQ(MyExtensions::GetStr(&doc["key"][1]["in"], "d"), c.text) << c.written;
    }
    const Json number = MyExtensions::Parse(R"({"e":"\u0034\u0032"})");
    EXPECT_EQ(MyExtensions::GetInt(&number["e"], 9), 42);
    EXPECT_ANY_THROW(MyExtensions::Parse(R"({"a":"open)"));
    // The backslash escapes the second quote, so the string swallows the brace and runs off the
    // end, unclosed like the one above.
    EXPECT_ANY_THROW(MyExtensions::Parse(R"({"a":"\"})"));
}

}  // namespace
