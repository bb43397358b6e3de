// Every callback the engine dispatches goes through one guard: a throw is logged and the
// frame goes on.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Has no behaviour of its own: it serves as the owner of a handler, and its type name is what the
// log line must mention.
class Subscriber : public Behaviour {};

// The two throwing handlers stand between two that record, so seeing both 3 and 30 proves that the
// call went on past each throw, in the order of adding.
TEST(CallbackGuardTest, AThrowingEventHandlerIsLoggedAndTheOthersStillRun) {
    TestWorld tw;
    Subscriber& owner = GameObject::Create("S").AddComponent<Subscriber>();
    Event<int> event;
    std::vector<int> seen;
    event.Add([&](int v) { seen.push_back(v); });
    event.Add(owner, [](int) { throw std::runtime_error("owned boom"); });
    // A guard that caught just std::exception would let this int escape from Invoke.
    event.Add([](int) { throw 7; });  // not even a std::exception
    event.Add([&](int v) { seen.push_back(v * 10); });

    EXPECT_NO_THROW(event.Invoke(3));
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Event handler of Subscriber: owned boom"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "unknown exception"));
    EXPECT_NO_THROW(event.Invoke(4));  // and it keeps working
    EXPECT_EQ(seen, (std::vector<int>{3, 30, 4, 40}));
}

// An event that still believed itself in the middle of a call after a throw would put off the
// removal, and the handler would go on holding its shared pointer.
TEST(CallbackGuardTest, AnEventCompactsAgainAfterAHandlerThrew) {
    TestWorld tw;
    Event<> event;
    auto held = std::make_shared<int>(0);
    const EventToken token = event.Add([held] {});
    event.Add([] { throw std::runtime_error("boom"); });
    event.Invoke();
    // Removing outside a call frees the handler (and what it holds) at once.
    event.Remove(token);
    // The handler's copy is gone and the local one is left; while the handler was still stored the
    // count was at least 2.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(event.Count(), 1u);
}

// A service whose hooks throw on demand.
class FaultyService final : public WorldService {
  public:
    explicit FaultyService(World&) {}
    void OnInput() override { Hook("input"); }
    void OnAnimate() override { Hook("animate"); }
    void OnFrameEnd() override { Hook("frame end"); }
    std::vector<std::string> throwIn;
    std::vector<std::string> ran;

  private:
    // Notes the name before it may throw, so ran also counts the calls that failed.
    void Hook(const std::string& name) {
        ran.push_back(name);
        for (const auto& t : throwIn)
            if (t == name) throw std::runtime_error(name + " failed");
    }
};

// Shows that behaviours still get their LateUpdate in frames where service hooks threw.
class Counter : public Behaviour {
  public:
    int late = 0;
    void LateUpdate() override { ++late; }
};

TEST(CallbackGuardTest, AThrowingServiceHookIsLoggedAndTheFrameGoesOn) {
    TestWorld tw;
    FaultyService& svc = tw.world().Service<FaultyService>();
    svc.throwIn = {"input", "animate", "frame end"};
    Counter& counter = GameObject::Create("C").AddComponent<Counter>();
    EXPECT_NO_THROW(tw.Step(2));
    EXPECT_EQ(counter.late, 2);
    // Three hooks in each of two frames: a hook that threw in the first frame is called again in
    // the second.
    EXPECT_EQ(svc.ran.size(), 6u);
    EXPECT_EQ(tw.log().Count(LogLevel::Error, "FaultyService.OnAnimate: animate failed"), 2);
    EXPECT_EQ(tw.log().Count(LogLevel::Error, "FaultyService.OnFrameEnd: frame end failed"), 2);
}

// An empty service, told apart by its address alone.
class Probe : public WorldService {
  public:
    explicit Probe(World&) {}
};

// Made first, so destroyed last: it looks for a service already gone.
class Watcher : public WorldService {
  public:
    explicit Watcher(World& w) : world_(w) {}
    // The result goes into a static because the object is gone by the time the test can ask.
    ~Watcher() override { probeAtEnd = world_.FindService<Probe>() != nullptr; }
    // Starts as true, the failing answer, so a destructor that never ran would fail the test too.
    static inline bool probeAtEnd = true;

  private:
    World& world_;
};

TEST(CallbackGuardTest, EachWorldFindsOnlyItsOwnServicesAndNoneOnceTheyAreGone) {
    Watcher::probeAtEnd = true;
    {
        TestWorld tw;
        // Has to come before the Probe is made, as the order of creation decides which of the two
        // is destroyed first.
        tw.world().Service<Watcher>();
        Probe& first = tw.world().Service<Probe>();
        EXPECT_EQ(tw.world().FindService<Probe>(), &first);
        // Two rounds, because the second World may well sit at the address of the first; a lookup
        // that remembered worlds by address would then find a Probe that no longer exists.
        for (int i = 0; i < 2; ++i) {
            World other;
            EXPECT_EQ(other.FindService<Probe>(), nullptr);
            Probe& second = other.Service<Probe>();
            EXPECT_NE(&second, &first);
            EXPECT_EQ(other.FindService<Probe>(), &second);
            EXPECT_EQ(&other.Service<Probe>(), &second);
            EXPECT_EQ(tw.world().FindService<Probe>(), &first);
        }
    }
    EXPECT_FALSE(Watcher::probeAtEnd);
}

// The sceneLoaded event is static and outlives the test's world. Handlers added to it are removed
// in TearDown, since they capture locals of the test and a later scene load would call them with
// those gone.
class SceneLoadGuardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneManager::RegisterScene("Scene_GuardTest", [] { GameObject::Create("Built"); });
    }
    void TearDown() override {
        for (EventToken t : tokens)
            SceneManager::sceneLoaded().Remove(t);
    }
    TestWorld tw;
    std::vector<EventToken> tokens;
};

// In both events the throwing handler is added first, so the recorded names prove that the
// handlers behind it still ran. Their order also shows that sceneLoaded is raised before the
// operation's completed.
TEST_F(SceneLoadGuardTest, ThrowingLoadSubscribersDoNotUnwindOutOfTheFrame) {
    std::vector<std::string> heard;
    tokens.push_back(SceneManager::sceneLoaded().Add(
        [](const std::string&) { throw std::runtime_error("loaded boom"); }));
    tokens.push_back(SceneManager::sceneLoaded().Add(
        [&](const std::string& name) { heard.push_back("loaded " + name); }));
    auto op = SceneManager::LoadSceneAsync("Scene_GuardTest");
    // Stops here on a null operation, as the next lines dereference it.
    ASSERT_TRUE(op);
    op->completed.Add([] { throw std::runtime_error("completed boom"); });
    // Adding this after the load was requested is early enough, because the load finishes while
    // frames are being stepped.
    op->completed.Add([&] { heard.push_back("completed"); });

    // The limit of 10 keeps a load that never finishes from hanging the test; the check after it
    // then fails.
    EXPECT_NO_THROW(tw.StepUntil([&] { return op->isDone(); }, 10));
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(tw.world().Find("Built"), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded Scene_GuardTest", "completed"}));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "loaded boom"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "completed boom"));
    EXPECT_NO_THROW(tw.Step());
}

}  // namespace
