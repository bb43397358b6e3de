/*
 * Steps a TestWorld frame by frame and checks when behaviour callbacks run, when destroyed objects
 * go away and how lookups walk the tree. Recorder's callbacks go through Note into the vector that
 * journal points at, which the fixture sets to its own events before a test and clears after it. A
 * comparison with events therefore covers the whole history of the test so far, not just what the
 * last call added. Thrower and LifeCounter count their updates instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

std::vector<std::string>* journal = nullptr;

void Note(const std::string& e) {
    if (journal) journal->push_back(e);
}

class Recorder : public Behaviour {
  public:
    std::string label = "R";
    void Awake() override { Note(label + ".Awake"); }
    void OnEnable() override { Note(label + ".OnEnable"); }
    void Start() override { Note(label + ".Start"); }
    void Update() override {
        if (recordUpdates) Note(label + ".Update");
    }
    void OnDisable() override { Note(label + ".OnDisable"); }
    void OnDestroy() override { Note(label + ".OnDestroy"); }
    bool recordUpdates = true;
};

class Thrower : public Behaviour {
  public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the updates that fail are included.
        ++updates;
        throw std::runtime_error("boom");
    }
};

class LifeCounter : public Behaviour {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { journal = &events; }
    // Runs before the members are destroyed, so a callback that fires while tw is torn down finds
    // no journal and writes nothing.
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> events;
    TestWorld tw;
};

TEST_F(LifecycleTest, OrderWithinOneObject) {
    auto& go = tw.world().CreateGameObject("A");
    go.AddComponent<Recorder>();
    // AddComponent on an active object runs Awake and OnEnable before it returns; Start waits for
    // the next Step.
    EXPECT_EQ(events, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    tw.Step();
    tw.Step();
    go.SetActive(false);
    // The object is already inactive here, so OnDisable has been written and the last Step adds
    // only OnDestroy, with no third Update.
    Object::Destroy(&go);
    tw.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.Start", "R.Update",
                                                "R.Update", "R.OnDisable", "R.OnDestroy"}));
}

TEST_F(LifecycleTest, AwakeWaitsForFirstActivationOfAnObjectCreatedInactive) {
    auto& go = tw.world().CreateGameObject("A");
    go.SetActive(false);
    go.AddComponent<Recorder>();
    tw.Step();
    EXPECT_TRUE(events.empty());
    go.SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
    // A second round gives OnDisable and OnEnable again, but Awake is not repeated.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(events,
              (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.OnDisable", "R.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourStillAwakesButDoesNotStartOrUpdate) {
    auto& go = tw.world().CreateGameObject("A");
    // Without the hold, AddComponent would run Awake and OnEnable at once, before
    // SetEnabled(false) could keep OnEnable back.
    tw.world().HoldLifecycle();
    auto& r = go.AddComponent<Recorder>();
    r.SetEnabled(false);
    tw.world().ReleaseLifecycle();
    tw.world().SyncTree(go);
    tw.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"R.Awake"}));
    r.SetEnabled(true);
    tw.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"R.Awake", "R.OnEnable", "R.Start", "R.Update"}));
}

TEST_F(LifecycleTest, ChildrenFollowParentActivity) {
    auto& parent = tw.world().CreateGameObject("P");
    auto& child = tw.world().CreateGameObject("C", &parent.transform());
    child.AddComponent<Recorder>().label = "C";
    parent.SetActive(false);
    // The parent's state shows in activeInHierarchy only; the child's own flag stays set, which is
    // why it comes back with the parent.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    // The label is set after AddComponent has already run Awake and OnEnable.
    EXPECT_EQ(events,
              (std::vector<std::string>{"R.Awake", "R.OnEnable", "C.OnDisable", "C.OnEnable"}));
}

TEST_F(LifecycleTest, DeferredDestroyEmptiesRefsAtEndOfFrame) {
    auto& go = tw.world().CreateGameObject("A");
    auto& child = tw.world().CreateGameObject("B", &go.transform());
    Ref<GameObject> ref(go);
    Ref<Recorder> comp(&child.AddComponent<Recorder>());
    // Destroying the parent takes the child and its components along, so comp empties too although
    // only go is named.
    Object::Destroy(&go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    tw.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_THROW((void)ref->name(), MissingReferenceError);
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    auto& go = tw.world().CreateGameObject("A");
    Ref<GameObject> ref(go);
    // Steps are 1/60 s, so the delay ends between the two checks: 20 steps make 0.33 s, 40 make
    // 0.67 s.
    Object::Destroy(&go, 0.5f);
    tw.Step(20);  // 0.33 s
    EXPECT_TRUE(ref);
    tw.Step(20);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    auto& go = tw.world().CreateGameObject("A");
    auto& thrower = go.AddComponent<Thrower>();
    auto& counter = tw.world().CreateGameObject("B").AddComponent<LifeCounter>();
    // The exception must neither stop B's update in the same frame nor switch the thrower off,
    // hence three updates on both sides and three log lines.
    tw.Step(3);
    EXPECT_EQ(thrower.updates, 3);
    EXPECT_EQ(counter.updates, 3);
    EXPECT_EQ(tw.log().Count(LogLevel::Error, "Thrower.Update: boom"), 3);
}

TEST_F(LifecycleTest, DestroyImmediateInsideAwakeLeavesObjectAndOtherComponents) {
    struct SelfRemover : Behaviour {
        void Awake() override { World::Current().DestroyImmediate(*this); }
    };
    auto& go = tw.world().CreateGameObject("A");
    go.AddComponent<LifeCounter>();
    // The returned reference is not kept, because the component has already destroyed itself in
    // the Awake that runs inside this call.
    go.AddComponent<SelfRemover>();
    EXPECT_EQ(go.GetComponent<SelfRemover>(), nullptr);
    EXPECT_NE(go.GetComponent<LifeCounter>(), nullptr);
    tw.Step();
    EXPECT_EQ(go.GetComponent<LifeCounter>()->updates, 1);
}

TEST_F(LifecycleTest, ComponentLookupsMatchDerivedTypesInPreOrder) {
    auto& root = tw.world().CreateGameObject("root");
    auto& a = tw.world().CreateGameObject("a", &root.transform());
    auto& a1 = tw.world().CreateGameObject("a1", &a.transform());
    auto& b = tw.world().CreateGameObject("b", &root.transform());
    // Components are added in the reverse of the expected order, so the result below can only come
    // from walking the tree.
    for (GameObject* g : {&b, &a1, &a, &root})
        g->AddComponent<Recorder>().label = g->name();
    b.SetActive(false);
    std::vector<std::string> order;
    for (auto* r : root.GetComponentsInChildren<Recorder>(true))
        order.push_back(r->label);
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "b"}));
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(false).size(), 3u);
    EXPECT_NE(root.GetComponent<Behaviour>(), nullptr);
    // Like the lookup with false, this leaves out the inactive b: three of four.
    EXPECT_EQ(tw.world().FindObjectsOfType<Recorder>().size(), 3u);
    EXPECT_EQ(GameObject::Find("root/a/a1"), &a1);
    EXPECT_EQ(GameObject::Find("b"), nullptr);  // inactive
}

}  // namespace
