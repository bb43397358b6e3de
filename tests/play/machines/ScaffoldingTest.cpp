/*
 * Checks the pieces around the machines: how a step's bottles are dealt into a stack, how
 * backgrounds are swapped, which effect registry wins, what the preload step builds, and how
 * spawned collection objects are taken back. Box tables are filled in code rather than from files:
 * records are pushed first, then indexed, and only then read by the stack builder. Tests that need
 * a pool or a level's machines take the shared field. Several of the managers and tables are
 * static, so what a test puts into them is removed at its end.
 */
#include <algorithm>

#include "app/EkAudioManager.h"
#include "data/ConfigBottleBox.h"
#include "data/ConfigBottleEffectBox.h"
#include "data/ConfigLevelStep.h"
#include "data/ConfigManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "play/BackgroundContainer.h"
#include "play/effects/ThrowEffect.h"
#include "data/ResourceManager.h"
#include "play/scaffolding/PreLoadDataManager.h"
#include "play/scaffolding/WyBottleObjectManager.h"
#include "records/BottleShotManager.h"
#include "tests/play/machines/MachineFixture.h"

namespace machines_test {
namespace {

// Holds the two static box tables for the length of a test: fresh ones on construction, none after
// destruction. Step needs no table and is also used without an object.
struct Boxes {
    Boxes() {
        ConfigManager::configBottleBox = std::make_shared<ConfigBottleBox>();
        ConfigManager::configBottleEffectBox = std::make_shared<ConfigBottleEffectBox>();
    }
    ~Boxes() {
        ConfigManager::configBottleBox.reset();
        ConfigManager::configBottleEffectBox.reset();
    }
    // The param lists the kinds to draw and how often, as in "boneA:1;boneB:2" for a count of 2 or
    // more. Several records may share one box id.
    void Bottle(int box, const std::string& prefab, int count, const std::string& param = "") {
        auto r = std::make_shared<ConfigBottleBoxRecord>();
        r->id = box;
        r->bottlePrefab = prefab;
        r->count = count;
        r->param = param;
        ConfigManager::configBottleBox->records().push_back(r);
    }
    void Effect(int box, const std::string& effect, float rate) {
        auto r = std::make_shared<ConfigBottleEffectBoxRecord>();
        r->id = box;
        r->effectID = effect;
        r->rate = rate;
        ConfigManager::configBottleEffectBox->records().push_back(r);
    }
    // Indexes the injected records (a load of the tables marks them read).
    static void Loaded() {
        // The text is a header line alone, so the load brings no rows of its own beside the
        // injected ones.
        ConfigManager::configBottleBox->LoadFromString("header");
        ConfigManager::configBottleEffectBox->LoadFromString("header");
    }
    static ConfigLevelStepRecord Step(int id, int bottleBox, int effectBox) {
        ConfigLevelStepRecord s;
        s.Id = id;
        s.bottleBoxID = bottleBox;
        s.effectBoxID = effectBox;
        return s;
    }
    // Which third (0, 1, 2) each slot holding `prefab` lies in, for a stack of `total`.
    static std::vector<int> Thirds(const std::vector<ShotBottleData>& stack,
                                   const std::string& prefab) {
        std::vector<int> out;
        // The limits are rounded down, so the last third takes what is left over: 10 slots split
        // into 0 to 2, 3 to 5 and 6 to 9.
        const int n = static_cast<int>(stack.size());
        for (int i = 0; i < n; ++i)
            if (stack[static_cast<std::size_t>(i)].id == prefab)
                out.push_back(i < n / 3 ? 0 : i < 2 * n / 3 ? 1 : 2);
        return out;
    }
};

TEST(ScaffoldingTest, StacksDealBottlesOverTheThirds) {
    engine::TestWorld tw;
    tavimor::RegisterAll();
    // Fixes the draws, so the stacks come out the same on each run.
    Utils::rand().Seed(3);
    Boxes b;
    b.Bottle(1, "cat", 3);
    b.Bottle(2, "dog", 1);
    b.Bottle(2, "bone", 2, "boneA:1;boneB:2");
    b.Bottle(3, "none", 0);
    b.Effect(2, "Lighting", 2.5f);
    Boxes::Loaded();
    BottleShotManager m;
    // Step 10 has no effects. Steps 20 and 30 share effect box 2, but step 30's bottle box has
    // only a count of 0.
    m.InitBottleStack({Boxes::Step(10, 1, 0), Boxes::Step(20, 2, 2), Boxes::Step(30, 3, 2)});
    ASSERT_TRUE(m.GetStackByStepID(10));
    EXPECT_EQ(Boxes::Thirds(*m.GetStackByStepID(10), "cat"), (std::vector<int>{0, 1, 2}));
    // One dog and two bones fill three slots, one to a third. The dealing goes on from prefab to
    // prefab instead of starting over: the dog takes the first third and the bones the other two.
    const auto& two = *m.GetStackByStepID(20);
    EXPECT_EQ(Boxes::Thirds(two, "dog"), (std::vector<int>{0}));
    EXPECT_EQ(Boxes::Thirds(two, "bone"), (std::vector<int>{1, 2}));
    // A rate of 2.5 places three effects, one in each third.
    EXPECT_EQ(
        std::count_if(two.begin(), two.end(), [](const auto& s) { return !s.effect.empty(); }), 3);
    EXPECT_FALSE(m.GetStackByStepID(30));  // counts of 0: no stack whatever the effects
    // Kinds drawn from the pool, each as often as its count, then nothing.
    std::map<std::string, int> drawn;
    // Each draw uses up one entry, and the loop ends on the first empty result, here after 1 + 2 =
    // 3 draws.
    while (auto kind = m.GetBottleFromParam(20, "bone"))
        ++drawn[*kind];
    EXPECT_EQ(drawn, (std::map<std::string, int>{{"boneA", 1}, {"boneB", 2}}));
    // The dog was added without kinds, and step 99 was not set up; both give an empty result
    // rather than an error.
    EXPECT_FALSE(m.GetBottleFromParam(20, "dog"));
    EXPECT_FALSE(m.GetBottleFromParam(99, "bone"));
}

TEST(ScaffoldingTest, TwoBackgroundLoadsInOneFrameLeaveTheSecond) {
    Field f;
    auto& bg = assets::scenes::AddBackgroundContainer();
    bg.LoadBg(Background::Bg2);
    bg.LoadBg(Background::Bg5);
    // The first background is only marked for removal and stays a child until the frame ends, so
    // both are counted here.
    EXPECT_EQ(bg.transform().children().size(), 2u);
    f.tw.Step();
    ASSERT_EQ(bg.transform().children().size(), 1u);
    auto& shown = bg.transform().children().front()->gameObject();
    EXPECT_EQ(shown.name(), "BackGround_5(Clone)");
    EXPECT_FLOAT_EQ(shown.transform().localScale().x, 1.45f);
    bg.LoadBg(static_cast<Background>(40));  // no such background: the old one goes all the same
    f.tw.Step();
    EXPECT_TRUE(bg.transform().children().empty());
    EXPECT_TRUE(f.tw.log().Contains("No background at Game/Background/BackGround_40"));
}

TEST(ScaffoldingTest, TheRegistryIsFirstWinsAndThrowsOnlyWhatItHolds) {
    Field f;
    auto& level = *f.machines;
    EffectContainer& effects = assets::scenes::AddEffectContainer(level);
    // Two registries are made on purpose: the one created first has to keep the shared instance.
    ThrowEffect& first = assets::scenes::AddThrowEffect(effects, {});
    ThrowEffect& second = assets::scenes::AddThrowEffect(effects, {});
    f.tw.Step();
    EXPECT_EQ(ThrowEffect::instance.get(), &first);
    EXPECT_NE(ThrowEffect::instance.get(), &second);
    // The table's time and value replace the scene's.
    EXPECT_FLOAT_EQ(first.GetEffect(EffectID::FrozenClock)->TimeEffect(), 5);
    EXPECT_FLOAT_EQ(first.GetEffect(EffectID::FrozenClock)->Value, 0.5f);
    first.Throw(EffectID::None);
    for (const auto& e : first.effects)
        EXPECT_FALSE(e->HasRun());
    // Emptying the list leaves the instance in place, so the next calls meet a registry that holds
    // no effects.
    first.effects.clear();
    first.Throw(EffectID::BuffSpeed);  // nothing registered: nothing happens
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ThrowEffect::DurationOf(EffectID::Frenzy), 0);
}

TEST(ScaffoldingTest, PreloadTablesOnePerStepAndTheCollectWait) {
    Field f;
    auto& gpm = engine::GameObject::Create("GamePlayManager").AddComponent<GamePlayManager>();
    // Filled before the preload component exists, because that reads the steps when it starts. Ids
    // 4, 4 and 6 give two entries, as the repeated id shares one.
    gpm.stepList = {Boxes::Step(4, 0, 0), Boxes::Step(4, 0, 0), Boxes::Step(6, 0, 0)};
    auto& preload = engine::GameObject::Create("Preload").AddComponent<PreLoadDataManager>();
    f.tw.Step();
    EXPECT_EQ(preload.canShotByOtherBottle.size(), 2u);
    EXPECT_EQ(preload.canAttachEffectBottle.size(), 2u);
    EXPECT_TRUE(preload.collecting);
    // The flag is still set after the first frame and must be down once a little over two seconds
    // have passed.
    f.tw.StepSeconds(2.1);
    EXPECT_FALSE(preload.collecting);
}

TEST(ScaffoldingTest, TheCollectionManagerTakesBackAllItMade) {
    Field f;
    const std::string bottle = "Game/Bottle/" + BottlePrefabName::GetBottle(BottleType::MeoXanh);
    // A template without components, so it can serve as an effect but not as a bottle or a carried
    // object.
    engine::Resources::RegisterTemplate("Test/Wy/Plain", [](engine::GameObject&) {});
    auto& prefabs = ResourceManager::Instance().dicPrefabs;
    // The manager finds its prefabs by name in this shared dictionary, so they are entered before
    // Init and the first spawn.
    prefabs["cat"] = engine::Resources::Load(bottle);
    prefabs["plain"] = engine::Resources::Load("Test/Wy/Plain");
    auto& wy = WyBottleObjectManager::Instance();
    wy.Init();
    BottleBase* a = wy.SpawnBottle("cat");
    BottleBase* b = wy.SpawnBottle("cat");
    engine::GameObject* fx = wy.SpawnEffect("plain", engine::Vector2{1, 2});
    ASSERT_TRUE(a && b && fx);
    EXPECT_FLOAT_EQ(fx->transform().position().y, 2);
    EXPECT_FALSE(wy.SpawnBottle("missing"));
    EXPECT_FALSE(wy.SpawnCatchedCat("missing"));  // no crash on an unknown name
    // Not a carried object: nothing comes back and nothing stays in play.
    EXPECT_FALSE(wy.SpawnInBottleObject("plain", {}));
    // Comparing addresses shows that the getters hand out the manager's own lists and not copies.
    EXPECT_EQ(&wy.GetlistActiveBottle(), &wy.listActiveBottle);
    EXPECT_EQ(wy.GetlistActiveBottle().size(), 2u);
    EXPECT_EQ(&wy.GetlistActiveInBottle(), &wy.listActiveCat);
    EXPECT_TRUE(wy.GetlistActiveInBottle().empty());
    // Empties the lists and switches the objects off without destroying them, so `a` and `fx` can
    // still be asked about their state.
    wy.Reset();
    EXPECT_TRUE(wy.listActiveBottle.empty());
    EXPECT_TRUE(wy.listActiveEffect.empty());
    EXPECT_FALSE(a->gameObject().activeInHierarchy());
    EXPECT_FALSE(fx->activeInHierarchy());
    // The dictionary belongs to a singleton that outlives the test, so the two names are taken out
    // again.
    prefabs.erase("cat");
    prefabs.erase("plain");
}

}  // namespace
}  // namespace machines_test
