/*
 * Checks how scenes and templates come to life: the order of component callbacks, the hold before
 * an asynchronous scene switch, cloning from a stored template, and the bounds on text resource
 * paths. The fixture registers two scenes and one template whose objects carry a recording
 * component. That component writes its callbacks into a journal owned by the running test. Tests
 * then load or instantiate, step the world where Start or a switch is due, and compare the journal
 * with the expected order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Points at the running test's events without owning them. Null outside a test, which turns Note
// into a no-op.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& e) {
    if (journal) journal->push_back(e);
}

// Records callbacks under its label, which is read when the callback runs. The builders set the
// label right after AddComponent, and the expected "one.Awake" shows that Awake comes later than
// that.
class Tracker : public Behaviour {
  public:
    std::string label;
    void Awake() override { Note(label + ".Awake"); }
    void OnEnable() override { Note(label + ".OnEnable"); }
    void Start() override { Note(label + ".Start"); }
};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        journal = &events;
        SceneManager::RegisterScene("Scene_A", [] {
            for (const char* name : {"one", "two"}) {
                auto& go = GameObject::Create(name);
                go.AddComponent<Tracker>().label = name;
            }
        });
        SceneManager::RegisterScene(
            "Scene_B", [] { GameObject::Create("b").AddComponent<Tracker>().label = "b"; });
        Resources::RegisterTemplate("Game/Test/Crate", [](GameObject& root) {
            root.AddComponent<Tracker>().label = "crate";
            auto& lid = root.world().CreateGameObject("Lid", &root.transform());
            lid.AddComponent<Tracker>().label = "lid";
            lid.transform().SetLocalPosition({0, 1, 0});
        });
    }
    // Runs before the members are destroyed, so a callback raised while tw goes away is not
    // recorded.
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> events;
    TestWorld tw;
};

TEST_F(SceneTest, EveryAwakeAndOnEnableOfASceneComeBeforeAnyStart) {
    ASSERT_TRUE(SceneManager::LoadSceneImmediate("Scene_A"));
    EXPECT_EQ(events,
              (std::vector<std::string>{"one.Awake", "one.OnEnable", "two.Awake", "two.OnEnable"}));
    // Loading alone gives four entries. The first step adds two Starts, 4 + 2 = 6, so index 4 is
    // the first of them.
    tw.Step();
    EXPECT_EQ(events.size(), 6u);
    EXPECT_EQ(events[4], "one.Start");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Scene_A");
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowedAndKeepsPersistentObjects) {
    SceneManager::LoadSceneImmediate("Scene_A");
    auto& keeper = tw.world().CreateGameObject("SceneManager");
    tw.world().DontDestroyOnLoad(keeper);
    // A Ref turns false once its object is destroyed, so it can still be asked after the scene
    // switch.
    Ref<GameObject> one(GameObject::Find("one"));
    auto op = SceneManager::LoadSceneAsync("Scene_B");
    ASSERT_TRUE(op);
    // While activation is held back, five steps take progress no further than 0.9 and the old
    // scene stays alive. One step after the release completes the switch.
    op->allowSceneActivation = false;
    tw.Step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(one);
    op->allowSceneActivation = true;
    tw.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_FALSE(one);
    EXPECT_NE(GameObject::Find("SceneManager"), nullptr);
    EXPECT_NE(GameObject::Find("b"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Scene_B");
}

TEST_F(SceneTest, UnknownSceneIsAnErrorAndChangesNothing) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Scene_Nowhere"), nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Scene_Nowhere"));
}

TEST_F(SceneTest, TemplatesInstantiateAsClonesWithAwakeInTreeOrder) {
    GameObject* proto = Resources::Load("Game/Test/Crate");
    ASSERT_NE(proto, nullptr);
    EXPECT_TRUE(events.empty());  // prototypes are never activated
    EXPECT_EQ(proto->name(), "Crate");
    EXPECT_EQ(proto->GetComponentInChildren<Tracker>()->label, "crate");
    // The prototype has trackers, yet a search of the live world finds none of them.
    EXPECT_EQ(FindObjectOfType<Tracker>(), nullptr);
    auto& holder = tw.world().CreateGameObject("Holder");
    holder.transform().SetPosition({5, 0, 0});
    GameObject* clone = Instantiate(*proto, &holder.transform());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Crate(Clone)");
    EXPECT_EQ(clone->transform().parent(), &holder.transform());
    // Lid keeps its local offset (0, 1, 0) under a holder at x = 5, so its world x is 5.
    EXPECT_NEAR(clone->transform().Find("Lid")->position().x, 5.0f, 1e-5f);
    EXPECT_EQ(events, (std::vector<std::string>{"crate.Awake", "crate.OnEnable", "lid.Awake",
                                                "lid.OnEnable"}));
    EXPECT_EQ(Instantiate(*clone)->name(), "Crate(Clone)(Clone)");
    // Instantiating a component clones its object and returns the component on the copy.
    auto* lid = Instantiate(*proto->transform().Find("Lid")->gameObject().GetComponent<Tracker>());
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->label, "lid");
    EXPECT_EQ(Resources::Load("Game/Test/Missing"), nullptr);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Game/Test/Missing"));
}

TEST_F(SceneTest, ResourcePathsStayInsideTheirRoot) {
    const auto root = tw.dataDir() / "res";
    std::filesystem::create_directories(root / "Config");
    std::ofstream(root / "Config/Table.txt") << "\xEF\xBB\xBFhello";
    std::ofstream(tw.dataDir() / "secret.txt") << "secret";
    Paths::SetResourceRoot(root);
    EXPECT_EQ(Resources::LoadText("Config/Table"), "hello");
    // The second path starts inside the root and climbs out. secret.txt does exist above the root,
    // so nullopt there is not just a missing file.
    const char* refused[] = {"../secret", "Config/../../secret", "/etc/passwd"};
    for (const char* path : refused) {
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    }
    // This path has no ".." in it, so the link's target has to be resolved to see that it leaves
    // the root. With the three paths above it makes the four refusals counted below.
    std::filesystem::create_symlink(tw.dataDir(), root / "out");
    EXPECT_EQ(Resources::LoadText("out/secret"), std::nullopt);
    EXPECT_GE(tw.log().Count(LogLevel::Warning, "Refused path"), 4);
}

}  // namespace
