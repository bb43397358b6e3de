/*
 * Exercises the analytics log, where events from two entry points join one ordered list in memory
 * and are also written to disk as one JSON object per line. The state is static, so the fixture
 * resets it before and after each test to keep events from leaking between them. Tests log first,
 * then compare the in-memory list, the file or the captured warnings.
 */
#include "engine/services/Analytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/Files.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Gives an empty list when the file cannot be read. A raw line break inside a value would split
// its object over two lines and make parse throw, so this also checks the escaping.
std::vector<nlohmann::json> FileLines() {
    std::vector<nlohmann::json> out;
    const auto text = Files::ReadAllText(Analytics::LogFile());
    if (!text) return out;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}

class AnalyticsTest : public ::testing::Test {
  protected:
    // Members are built before this body and destroyed after the destructor's, so both resets run
    // while tw exists.
    AnalyticsTest() { Analytics::Reset(); }
    ~AnalyticsTest() override { Analytics::Reset(); }
    TestWorld tw;
};

TEST_F(AnalyticsTest, CloudAndEngineEventsShareOneSinkInMemoryAndOnDisk) {
    Analytics::LogEvent("open_scene", "name", "Login");
    Analytics::CustomEvent("PlayLevel", {{"level", 3}});
    Analytics::CustomEvent("Achievement", {{"id", 2}, {"name", "Combo\n\"10\""}});

    const auto events = Analytics::Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].channel, AnalyticsEvent::Channel::Cloud);
    EXPECT_EQ(events[1].channel, AnalyticsEvent::Channel::Custom);
    EXPECT_EQ(events[1].params, (AnalyticsParams{{"level", 3}}));

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(
                            R"({"kind":"event","name":"open_scene",
                                "params":[{"name":"name","value":"Login"}]})"));
    EXPECT_EQ(lines[1]["kind"], "custom");
    EXPECT_EQ(lines[1]["params"][0]["value"], 3);
    EXPECT_EQ(lines[2]["params"][1]["value"], "Combo\n\"10\"");
}

TEST_F(AnalyticsTest, CollectionOffDropsCloudEventsOnly) {
    // The switch covers LogEvent and SetUserProperty. CustomEvent is still recorded, which leaves
    // one event of the three calls.
    Analytics::SetAnalyticsCollectionEnabled(false);
    Analytics::LogEvent("tutorial_begin");
    Analytics::SetUserProperty("tier", "gold");
    Analytics::CustomEvent("LoseLevel_1", {{"level", 1}});
    const auto events = Analytics::Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "LoseLevel_1");
    EXPECT_TRUE(Analytics::UserProperties().empty());
}

TEST_F(AnalyticsTest, UnwritableFolderKeepsEventsInMemoryWithOneWarning) {
    const auto file = Analytics::LogFile();
    std::filesystem::create_directories(file);  // a folder where the file should be
    Analytics::CustomEvent("PlayLevel", {{"level", 1}});
    // The second write fails like the first, but the warning count below stays at 1.
    Analytics::CustomEvent("PlayLevel", {{"level", 2}});
    EXPECT_EQ(Analytics::Events().size(), 2u);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "Analytics: cannot write"), 1);
}

}  // namespace
}  // namespace engine
