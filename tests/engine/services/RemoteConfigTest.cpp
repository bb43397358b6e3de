/*
 * Checks how configuration values are typed, where they come from and when fetched ones take
 * effect. A value moves from the source file through a fetch into a waiting set, and replaces the
 * default only on activation. The fixture resets the static state around each test and turns the
 * asynchronous fetch into a blocking call, so tests can follow these stages in order.
 */
#include "engine/services/RemoteConfig.h"

#include <gtest/gtest.h>

#include "engine/services/ServiceWorker.h"
#include "engine/storage/Files.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class RemoteConfigTest : public ::testing::Test {
  protected:
    RemoteConfigTest() { RemoteConfig::Reset(); }
    ~RemoteConfigTest() override {
        EXPECT_TRUE(ServiceWorker::WaitIdle());
        RemoteConfig::Reset();
    }
    // Blocks until the callback has run on the worker and returns its status. The wait also keeps
    // the local status alive for as long as the lambda refers to it. It starts at -1, which
    // remains if the callback is not called.
    FetchStatus Fetch() {
        std::atomic<int> status{-1};
        RemoteConfig::FetchAsync([&](FetchStatus s) { status = static_cast<int>(s); });
        EXPECT_TRUE(ServiceWorker::WaitIdle());
        return static_cast<FetchStatus>(status.load());
    }
    TestWorld tw;
};

TEST(RemoteConfigValueTest, TypedReadings) {
    struct Case {
        const char* text;
        std::optional<long long> asLong;
        std::optional<double> asDouble;
        std::optional<bool> asBool;
    };
    // An empty optional means that the reading must throw. The whole text has to match, so "12abc"
    // fails in each type. The twenty-digit number is above the long long limit of about 9.22e18
    // but still reads as the double 1e20. "1" and "0" are valid in all three types, while "12" is
    // not a boolean.
    const Case cases[] = {
        {"", 0, 0.0, false},
        {"12", 12, 12.0, std::nullopt},
        {"-3", -3, -3.0, std::nullopt},
        {"2.5", {}, 2.5, {}},
        {"true", {}, {}, true},
        {"OFF", {}, {}, false},
        {"1", 1, 1.0, true},
        {"0", 0, 0.0, false},
        {"12abc", {}, {}, {}},
        {"99999999999999999999", {}, 1e20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RemoteConfigValue v(c.text, RemoteValueSource::RemoteValue);
        EXPECT_EQ(v.StringValue(), c.text);
        if (c.asLong) {
            EXPECT_EQ(v.LongValue(), *c.asLong);
        } else {
            EXPECT_THROW((void)v.LongValue(), std::invalid_argument);
        }
        if (c.asDouble) {
            EXPECT_DOUBLE_EQ(v.DoubleValue(), *c.asDouble);
        } else {
            EXPECT_THROW((void)v.DoubleValue(), std::invalid_argument);
        }
        if (c.asBool) {
            EXPECT_EQ(v.BooleanValue(), *c.asBool);
        } else {
            EXPECT_THROW((void)v.BooleanValue(), std::invalid_argument);
        }
    }
}

TEST_F(RemoteConfigTest, DefaultsUntilFetchedValuesAreActivatedOnce) {
    RemoteConfig::SetDefaults({{"flag", false}, {"count", 3}});
    EXPECT_EQ(RemoteConfig::GetValue("flag").Source(), RemoteValueSource::DefaultValue);
    EXPECT_EQ(RemoteConfig::GetValue("count").LongValue(), 3);
    EXPECT_EQ(RemoteConfig::GetValue("none").Source(), RemoteValueSource::StaticValue);

    EXPECT_EQ(Fetch(), FetchStatus::Failure);  // no file yet
    // A failed fetch leaves nothing to activate, so the defaults stay in force.
    EXPECT_FALSE(RemoteConfig::Activate());

    ASSERT_TRUE(Files::WriteAllTextAtomic(RemoteConfig::SourceFile(),
                                          R"({"flag": true, "count": 7, "name": "x"})"));
    EXPECT_EQ(Fetch(), FetchStatus::Success);
    EXPECT_FALSE(RemoteConfig::GetValue("flag").BooleanValue());  // fetched, not active
    EXPECT_TRUE(RemoteConfig::Activate());
    EXPECT_FALSE(RemoteConfig::Activate());  // nothing new
    // Activation replaces both defaults, false by true and 3 by 7, and adds "name", which had no
    // default.
    EXPECT_TRUE(RemoteConfig::GetValue("flag").BooleanValue());
    EXPECT_EQ(RemoteConfig::GetValue("count").LongValue(), 7);
    EXPECT_EQ(RemoteConfig::GetValue("name").Source(), RemoteValueSource::RemoteValue);
}

TEST_F(RemoteConfigTest, MalformedFileFailsTheFetchWithAWarning) {
    // The array is cut short, so the fetch fails and there is nothing to activate.
    ASSERT_TRUE(Files::WriteAllTextAtomic(RemoteConfig::SourceFile(), "[1, 2"));
    EXPECT_EQ(Fetch(), FetchStatus::Failure);
    EXPECT_FALSE(RemoteConfig::Activate());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "not a JSON object"));
}

}  // namespace
}  // namespace engine
