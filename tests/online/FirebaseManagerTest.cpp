/*
 * Follows a cloud-service manager from its dependency check through remote configuration and push
 * data to its destruction. A test sets the outside conditions first (dependency status, held
 * checks, configuration file), then adds the component and drains the pending work, and reads the
 * result from the manager, the log and the messaging handler count. Availability and the
 * completion callback are static, so they are shared by whichever managers exist. A manager must
 * be destroyed before another can take its place, because a second one removes itself.
 */
#include "online/services/FirebaseManager.h"

#include <gtest/gtest.h>

#include <atomic>

#include "ServiceStandIns.h"
#include "engine/storage/Files.h"

using engine::LogLevel;

namespace {

// Adds ways to create a manager and feed it messages to the shared service fixture, which supplies
// the test world and Drain().
class FirebaseManagerTest : public ServiceStandInsTest {
  protected:
    // The callback is static and the tests store lambdas that capture local counters by reference.
    // Left in place, it would let a manager of a later test write to a counter that no longer
    // exists.
    ~FirebaseManagerTest() override { FirebaseManager::OnInitializeComplete = nullptr; }

    FirebaseManager& Make(const char* name = "Firebase") {
        return tw.world().CreateGameObject(name).AddComponent<FirebaseManager>();
    }
    // Returns after draining, so the dependency check and the start-up that follows it have
    // finished. A test that needs the check still pending calls Make() instead.
    FirebaseManager& MakeReady() {
        FirebaseManager& m = Make();
        Drain();
        return m;
    }
    // Drains after delivering, so a caller can assert on the log and the stored offer straight
    // away.
    void Deliver(FirebaseManager::DataMap data) {
        engine::CloudMessaging::DeliverMessage({"sender", "1", std::move(data)});
        Drain();
    }
};

TEST_F(FirebaseManagerTest, SuccessfulCheckBringsEveryServiceUp) {
    // Atomic so that the count holds whichever thread runs the completion callback.
    std::atomic<int> completed{0};
    FirebaseManager::OnInitializeComplete = [&] { ++completed; };
    FirebaseManager& m = MakeReady();

    EXPECT_TRUE(FirebaseManager::IsAvalable());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "Init firebase successfull [DEFAULT]"));
    EXPECT_TRUE(engine::Analytics::IsCollectionEnabled());
    EXPECT_EQ(engine::CloudMessaging::Topics(), std::vector<std::string>{"com.velmostudio.zandor"});
    // Two handlers are the baseline: the tests below expect the same number after a second manager
    // and none after destruction.
    EXPECT_EQ(engine::CloudMessaging::HandlerCount(), 2);
    // The token is kept but never written to the log.
    const std::string token = m.MessageToken();
    EXPECT_EQ(token, engine::CloudMessaging::Token());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "FirebaseMessaging_TokenReceived: "));
    EXPECT_FALSE(tw.log().Contains(token));
    // No local configuration file: nothing activated, the flags read false.
    EXPECT_FALSE(m.IsRemoteConfigAvailable());
    EXPECT_TRUE(tw.log().Contains("Fetched remote config skip_basic False, skip_drift False"));
    EXPECT_FALSE(m.GetBoolConfig(RemoteConfigKey::skip_basic_tutorial));
    EXPECT_FALSE(m.GetBoolConfig(RemoteConfigKey::skip_drift_tutorial));
}

TEST_F(FirebaseManagerTest, FailedCheckLeavesServicesOff) {
    std::atomic<int> completed{0};
    FirebaseManager::OnInitializeComplete = [&] { ++completed; };
    // Must be set before the component is added, since the check that the component starts reads
    // this status.
    engine::CloudApp::SetDependencyStatus(engine::DependencyStatus::UnavailableMissing);
    MakeReady();

    EXPECT_FALSE(FirebaseManager::IsAvalable());
    // Completion is signalled after a failed check too, so a listener has to ask IsAvalable() and
    // not take the call itself as success.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tw.log().Contains(
        LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_EQ(engine::CloudMessaging::HandlerCount(), 0);
    EXPECT_TRUE(engine::CloudMessaging::Topics().empty());
}

TEST_F(FirebaseManagerTest, FetchedConfigurationIsActivatedAndRead) {
    // Written before the manager is made, because the configuration is fetched during start-up.
    // The second value is the text "no", which reads as false for a flag and is not a number for
    // the numeric getters.
    ASSERT_TRUE(engine::Files::WriteAllTextAtomic(
        engine::RemoteConfig::SourceFile(),
        R"({"skip_basic_tutorial": true, "skip_drift_tutorial": "no"})"));
    FirebaseManager& m = MakeReady();

    EXPECT_TRUE(m.IsRemoteConfigAvailable());
    EXPECT_TRUE(tw.log().Contains("Fetched remote config skip_basic True, skip_drift False"));
    EXPECT_TRUE(m.GetBoolConfig(RemoteConfigKey::skip_basic_tutorial));
    EXPECT_EQ(m.GetStringConfig(RemoteConfigKey::skip_basic_tutorial), "true");
    // A text that is no number reads as the getter's default, with a log line.
    EXPECT_EQ(m.GetIntConfig(RemoteConfigKey::skip_drift_tutorial), 0);
    EXPECT_EQ(m.GetFloatConfig(RemoteConfigKey::skip_drift_tutorial), 0.0);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "\"no\" is not a whole number"));
    // Once available, a second start leaves the configuration alone.
    m.InitRemoteConfig();
    Drain();
    // The count stays at 1, which shows that the second call ended before fetching again.
    EXPECT_EQ(tw.log().Count("Fetched remote config"), 1);
}

TEST_F(FirebaseManagerTest, PushDataOfEveryKindIsHandledOnTheDeliveringThread) {
    // A null `logged` means that no log line is checked. An empty `offerId` means that no offer
    // may be stored, and `offerEnd` is then not looked at.
    struct Case {
        FirebaseManager::DataMap data;
        const char* logged;  // at error level unless the case says otherwise
        LogLevel level;
        std::optional<int> offerId;
        const char* offerEnd;
    };
    // The test clock's wall time starts at 2026-01-01 00:00:00 UTC.
    const Case cases[] = {
        {{{"Type", "Gift"}, {"Reward", "100"}},
         "Firebase notification: Got reward 100",
         LogLevel::Info,
         {},
         ""},
        {{{"Type", "SpecialOffer"}, {"OfferId", "7"}, {"Days", "3"}, {"Sale", "50"}},
         nullptr,
         LogLevel::Error,
         7,
         "01/04/2026 00:00:00"},
        {{{"Type", "SpecialOffer"}, {"OfferId", "7"}, {"Days", "x"}, {"Sale", "50"}},
         nullptr,
         LogLevel::Error,
         7,
         "01/02/2026 00:00:00"},
        {{{"Type", "1"}, {"OfferId", "8"}, {"Days", "1"}, {"Sale", "5"}},
         nullptr,
         LogLevel::Error,
         8,
         "01/02/2026 00:00:00"},
        {{{"Type", "Gift"}},
         "[HandlePushData] Not enough data to create gift: {\"Type\":\"Gift\"}",
         LogLevel::Error,
         {},
         ""},
        {{{"Type", "SpecialOffer"}, {"OfferId", "7"}},
         "[HandlePushData] Not enough data to create special offer: ",
         LogLevel::Error,
         {},
         ""},
        {{{"Reward", "5"}},
         "[HandlePushData] Invalid firebase data type: None",
         LogLevel::Error,
         {},
         ""},
        {{{"Type", "gift"}},
         "[HandlePushData] Invalid firebase data type: gift",
         LogLevel::Error,
         {},
         ""},
        {{{"Type", "9"}},
         "[HandlePushData] Invalid firebase data type: 9",
         LogLevel::Error,
         {},
         ""},
        {{{"Type", "SpecialOffer"}, {"OfferId", "x7"}, {"Days", "1"}, {"Sale", "5"}},
         "OfferId \"x7\" is not a whole number",
         LogLevel::Warning,
         {},
         ""},
        {{{"Type", "SpecialOffer"}, {"OfferId", "7"}, {"Days", "2000000000"}, {"Sale", "5"}},
         "offer end date out of range",
         LogLevel::Warning,
         {},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FirebaseManager::DataText(c.data));
        tw.log().Clear();
        FirebaseManager& m = MakeReady();
        Deliver(c.data);
        if (c.logged) {
            EXPECT_TRUE(tw.log().Contains(c.level, c.logged));
        }
        // An unknown type is logged with two lines, the type itself and the complete data, so
        // these cases check for the second line as well.
        if (c.logged && std::string(c.logged).find("Invalid") != std::string::npos) {
            EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "[HandlePushData] Firebase data: {"));
        }
        const auto offer = m.SpecialOfferData();
        // Stops the test on a mismatch, because the case's offerId is dereferenced below and must
        // hold a value whenever an offer exists.
        ASSERT_EQ(offer.has_value(), c.offerId.has_value());
        if (offer) {
            EXPECT_EQ(offer->offerId, *c.offerId);
            EXPECT_EQ(offer->end, c.offerEnd);
            EXPECT_EQ(offer->sale, c.data.at("Sale"));
        }
        // The next round makes a new manager, which would remove itself as a duplicate if this one
        // were still alive.
        tw.world().DestroyImmediate(m.gameObject());
    }
}

TEST_F(FirebaseManagerTest, MessagesWithoutDataAreIgnored) {
    FirebaseManager& m = MakeReady();
    tw.log().Clear();
    // Covers both forms of "no data": an absent map here and an empty one in the next line. The
    // drain inside Deliver() serves both messages.
    engine::CloudMessaging::DeliverMessage({"sender", "1", std::nullopt});
    Deliver({});
    EXPECT_TRUE(tw.log().Entries().empty());
    EXPECT_FALSE(m.SpecialOfferData());
}

TEST_F(FirebaseManagerTest, DestroyedManagerIgnoresItsPendingCheck) {
    std::atomic<int> completed{0};
    FirebaseManager::OnInitializeComplete = [&] { ++completed; };
    // Holding the check keeps its answer outstanding while the object is destroyed. Releasing it
    // afterwards lets the answer arrive with no manager left, and neither availability, callback
    // nor handlers may change.
    engine::CloudApp::HoldChecks(true);
    FirebaseManager& m = Make();
    ASSERT_EQ(engine::CloudApp::PendingChecks(), 1);
    tw.world().DestroyImmediate(m.gameObject());
    engine::CloudApp::HoldChecks(false);
    Drain();

    EXPECT_FALSE(FirebaseManager::IsAvalable());
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tw.log().Contains("Init firebase"));
    EXPECT_EQ(engine::CloudMessaging::HandlerCount(), 0);
}

TEST_F(FirebaseManagerTest, DestroyedManagerDropsItsHandlers) {
    FirebaseManager& m = MakeReady();
    tw.world().DestroyImmediate(m.gameObject());
    EXPECT_EQ(engine::CloudMessaging::HandlerCount(), 0);
    tw.log().Clear();
    Deliver({{"Type", "Gift"}, {"Reward", "1"}});
    EXPECT_FALSE(tw.log().Contains("Got reward"));
}

TEST_F(FirebaseManagerTest, SecondManagerRemovesItselfAndAddsNoHandlers) {
    FirebaseManager& first = MakeReady();
    // The newcomer must leave the first manager as the instance and add no handlers. With doubled
    // handlers the single delivery below would log its reward twice.
    tw.world().CreateGameObject("Other").AddComponent<FirebaseManager>();
    Drain();
    EXPECT_EQ(FirebaseManager::Instance().get(), &first);
    EXPECT_TRUE(FirebaseManager::IsAvalable());
    EXPECT_EQ(engine::CloudMessaging::HandlerCount(), 2);
    tw.log().Clear();
    Deliver({{"Type", "Gift"}, {"Reward", "1"}});
    EXPECT_EQ(tw.log().Count("Got reward 1"), 1);
}

}  // namespace
