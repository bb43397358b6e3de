#include "online/services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "ServiceStandIns.h"
#include "online/services/FirebaseManager.h"

using engine::AnalyticsParams;
using engine::LogLevel;
using engine::SocialParams;
using engine::Value;
using P = AnalyticsManager::Param;

namespace {

class AnalyticsManagerTest : public ServiceStandInsTest {
  protected:
    // Brings the cloud side up. The manager has to report itself available before a test goes on,
    // since events sent earlier would not reach the cloud.
    void MakeFirebase() {
        tw.world().CreateGameObject("Firebase").AddComponent<FirebaseManager>();
        Drain();
        ASSERT_TRUE(FirebaseManager::IsAvalable());
    }
    static std::vector<engine::AnalyticsEvent> CloudEvents() { return engine::Analytics::Events(); }
};

// One call of each form, with what the cloud side and the social side must receive.
struct FormCase {
    const char* label;
    std::function<void()> call;
    std::string name;
    // Keeps the order of the parameters and may hold a name twice.
    AnalyticsParams cloud;
    // Holds one value for each name, so a repeated name leaves the later value.
    SocialParams social;
};

// The calls are stored as functions and not made here, so each test can run them under its own
// setup.
std::vector<FormCase> Forms() {
    return {
        {"no parameters",
         [] { AnalyticsManager::LogEvent(AnalyticEventID::tutorial_begin); },
         "tutorial_begin",
         {},
         {}},
        {"one integer",
         [] {
             // Five billion does not fit in 32 bits, so the value must stay 64 bits wide on its
             // way to both sides.
             AnalyticsManager::LogEvent(AnalyticEventID::level_up, AnalyticParam::value,
                                        std::int64_t{5000000000});
         },
         "level_up",
         {{"value", std::int64_t{5000000000}}},
         {{"value", std::int64_t{5000000000}}}},
        {"one text",
         [] {
             AnalyticsManager::LogEvent(AnalyticEventID::open_scene, AnalyticParam::name,
                                        "MainMenu", "");
         },
         "open_scene",
         {{"name", "MainMenu"}},
         {{"name", "MainMenu"}}},
        {"one text with a suffix",
         [] {
             // The suffix is joined to the event name and leaves the parameter alone:
             // select_content and "_x" give "select_content_x".
             AnalyticsManager::LogEvent(AnalyticEventID::select_content, AnalyticParam::name, "Zen",
                                        "_x");
         },
         "select_content_x",
         {{"name", "Zen"}},
         {{"name", "Zen"}}},
        {"coin-flow list",
         [] {
             // Each entry has an integer and a text. An empty text selects the integer, so value
             // is sent as 250, while "EnGame" is sent in place of the 0.
             AnalyticsManager::LogEvent(
                 AnalyticEventID::earn_virtual_currency,
                 {P(AnalyticParam::value, 250, ""), P(AnalyticParam::context, 0, "EnGame")});
         },
         "earn_virtual_currency",
         {{"value", 250}, {"context", "EnGame"}},
         {{"value", 250}, {"context", "EnGame"}}},
        {"text or integer by valueStr",
         [] {
             // A missing text and an empty one both select the integer 7. Only the non-empty "x"
             // replaces it.
             AnalyticsManager::LogEvent(
                 AnalyticEventID::end_game,
                 {P(AnalyticParam::id, 7, std::nullopt), P(AnalyticParam::type, 7, ""),
                  P(AnalyticParam::name, 7, "x")});
         },
         "end_game",
         {{"id", 7}, {"type", 7}, {"name", "x"}},
         {{"id", 7}, {"type", 7}, {"name", "x"}}},
        {"a repeated name: all in order to the cloud, the later one to the platform",
         [] {
             AnalyticsManager::LogEvent(
                 AnalyticEventID::spend_virtual_currency,
                 {P(AnalyticParam::value, 1, ""), P(AnalyticParam::value, 2, "")});
         },
         "spend_virtual_currency",
         {{"value", 1}, {"value", 2}},
         {{"value", 2}}},
    };
}

TEST_F(AnalyticsManagerTest, EveryFormReachesBothSidesWithItsParametersInOrder) {
    MakeFirebase();
    auto social = InstallSocial();
    for (const FormCase& f : Forms()) {
        SCOPED_TRACE(f.label);
        // Both recorders are emptied before each form, so the size checks below count this call's
        // events alone.
        engine::Analytics::Reset();
        social->events.clear();
        f.call();
        const auto cloud = CloudEvents();
        ASSERT_EQ(cloud.size(), 1u);
        EXPECT_EQ(cloud[0].name, f.name);
        EXPECT_EQ(cloud[0].params, f.cloud);
        ASSERT_EQ(social->events.size(), 1u);
        EXPECT_EQ(social->events[0].name, f.name);
        // A plain event carries no amount for the platform to add up.
        EXPECT_FALSE(social->events[0].valueToSum);
        EXPECT_EQ(social->events[0].params, f.social);
    }
    // Errors inside LogEvent are logged and not thrown, so the log has to be checked as well.
    EXPECT_FALSE(tw.log().Contains(LogLevel::Error, "LogEvent Error"));
}

TEST_F(AnalyticsManagerTest, NothingIsSentWhileTheCloudManagerIsMissingOrUnavailable) {
    InstallSocial(false);
    // Covers every public route used in these tests, since each has to hold back for itself when
    // the cloud manager is not ready.
    const auto sendAll = [] {
        for (const FormCase& f : Forms())
            f.call();
        AnalyticsManager::SetCurrentScene("Menu");
        AnalyticsManager::SetUserProperties("u1", {{"k", "v"}});
        AnalyticsManager::LogPurchase(0.99, "USD", "pack", "coins", true);
        AnalyticsManager::LogLevelUp(5);
    };
    // Drops entries from the setup, so the empty log below shows that the calls themselves write
    // nothing.
    tw.log().Clear();
    sendAll();  // no manager at all
    EXPECT_TRUE(CloudEvents().empty());
    EXPECT_TRUE(tw.log().Entries().empty());

    // Has to be set before the manager is added, so that its check stays open and the manager
    // exists without being available.
    engine::CloudApp::HoldChecks(true);  // a manager whose check has not answered
    tw.world().CreateGameObject("Firebase").AddComponent<FirebaseManager>();
    sendAll();
    // The calls were made a second time, and again no event, user property or screen name may have
    // arrived.
    EXPECT_TRUE(CloudEvents().empty());
    EXPECT_TRUE(engine::Analytics::UserProperties().empty());
    EXPECT_EQ(engine::Analytics::CurrentScreen().first, "");
}

TEST_F(AnalyticsManagerTest, SocialSideAloneWhenOnlyThePlatformIsUp) {
    auto social = InstallSocial();
    // No manager was created, so the cloud list stays empty while the platform still gets the
    // event. Neither side waits for the other.
    AnalyticsManager::LogEvent(AnalyticEventID::start_game, AnalyticParam::name, "Classic");
    EXPECT_TRUE(CloudEvents().empty());
    ASSERT_EQ(social->events.size(), 1u);
    EXPECT_EQ(social->events[0].name, "start_game");
}

TEST_F(AnalyticsManagerTest, LevelUpAddsTheMilestoneEvent) {
    MakeFirebase();
    // Level 4 sends the plain event alone, while 5 and 10 add a second one with the level in its
    // name.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {4, {"level_up"}}, {5, {"level_up", "level_up_5"}}, {10, {"level_up", "level_up_10"}}};
    for (const auto& [level, names] : cases) {
        engine::Analytics::Reset();
        AnalyticsManager::LogLevelUp(level);
        std::vector<std::string> got;
        for (const auto& e : CloudEvents())
            got.push_back(e.name);
        EXPECT_EQ(got, names) << level;
        // The plain event comes first and carries the level as its value.
        EXPECT_EQ(CloudEvents()[0].params, (AnalyticsParams{{"value", level}}));
    }
}

TEST_F(AnalyticsManagerTest, FirstPurchaseSendsVerifiedThenFirstPurchase) {
    MakeFirebase();
    auto social = InstallSocial();
    // The final true adds the first-purchase event after the verified one. Price and currency go
    // only to the social platform, as neither cloud event carries them.
    AnalyticsManager::LogPurchase(1.99, "EUR", "gems_10", "consumable", true);
    const auto cloud = CloudEvents();
    ASSERT_EQ(cloud.size(), 2u);
    EXPECT_EQ(cloud[0].name, "iap_verified");
    EXPECT_EQ(cloud[0].params, (AnalyticsParams{{"id", "gems_10"}, {"type", "consumable"}}));
    EXPECT_EQ(cloud[1].name, "iap_first_purchase");
    EXPECT_EQ(cloud[1].params,
              (AnalyticsParams{{"id", "gems_10"}, {"value", 1}, {"type", "consumable"}}));
    ASSERT_EQ(social->purchases.size(), 1u);
    // The price goes in as a double and reaches the platform as a float, so it is compared with
    // float tolerance.
    EXPECT_FLOAT_EQ(social->purchases[0].price, 1.99f);
    EXPECT_EQ(social->purchases[0].currency, "EUR");
    EXPECT_EQ(social->purchases[0].params,
              (SocialParams{{"id", "gems_10"}, {"type", "consumable"}}));
}

TEST_F(AnalyticsManagerTest, UserPropertiesAndScreen) {
    MakeFirebase();
    auto social = InstallSocial();
    AnalyticsManager::SetCurrentScene("MainMenu");
    // The quote in the user id shows whether the JSON text is built with proper escaping.
    AnalyticsManager::SetUserProperties("u\"1", {{"tier", "gold"}});
    EXPECT_EQ(
        engine::Analytics::CurrentScreen(),
        (std::pair<std::string, std::string>{"MainMenu", AnalyticsManager::kDefaultScreenClass}));
    EXPECT_EQ(engine::Analytics::UserProperties().at("tier"), "gold");
    ASSERT_EQ(social->graphCalls.size(), 1u);
    EXPECT_EQ(social->graphCalls[0].path, "/test-app/user_properties");
    const auto* data = social->graphCalls[0].form.Find("data");
    // Ends the test before data is dereferenced if the form has no such field.
    ASSERT_NE(data, nullptr);
    // Both sides are parsed first, so key order and spacing do not matter.
    EXPECT_EQ(
        nlohmann::json::parse(data->value),
        nlohmann::json::parse(R"([{"user_unique_id":"u\"1","custom_data":{"tier":"gold"}}])"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "{}"));  // the reply's raw text
}

// Stands for a platform that is up but fails on each app event. Its other calls do nothing.
class ThrowingPlatform final : public engine::SocialPlatform {
  public:
    // Has to be true, or LogEvent would not get as far as the call that throws.
    bool IsInitialized() const override { return true; }
    std::string AppId() const override { return "x"; }
    void LogAppEvent(const std::string&, std::optional<float>, const SocialParams&) override {
        throw std::runtime_error("platform down");
    }
    void LogPurchase(float, const std::string&, const SocialParams&) override {}
    void GraphPost(const std::string&, const engine::WebForm&,
                   std::function<void(const std::string&)>) override {}
};

TEST_F(AnalyticsManagerTest, PlatformFailureIsLoggedNeverThrown) {
    engine::SocialPlatform::SetCurrent(std::make_shared<ThrowingPlatform>());
    EXPECT_NO_THROW(AnalyticsManager::LogEvent(AnalyticEventID::ads_watch));
    // The entry joins a fixed prefix and the exception's own text, so the cause can be read from
    // the log.
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "LogEvent Error:platform down"));
}

}  // namespace
