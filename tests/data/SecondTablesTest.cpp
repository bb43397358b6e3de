// The seventeen tables of the second framework and their record getters.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/ConfigVersion.h"
#include "data/Register.h"
#include "engine/testing/TestWorld.h"

namespace {

// Registers the data classes before each test; the world member supplies the engine surroundings
// the tables run in.
class SecondTablesTest : public ::testing::Test {
  protected:
    void SetUp() override { tavimor::RegisterData(); }
    engine::TestWorld world;
};

// Answers the text of a std::logic_error, or "(nothing)" when the lookup returns normally, so an
// unexpected success shows up as a mismatch. Other exceptions are not caught and fail the test.
std::string LookupError(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "(nothing)";
}

template <typename T>
T Loaded() {
    // The text is a header without rows, so the table counts as loaded but has no records and
    // therefore no index entries.
    T table;
    table.LoadFromString("header");
    return table;
}

TEST_F(SecondTablesTest, EveryLookupOfALoadedTableFindsNoIndex) {
    struct Case {
        std::string table;
        std::function<void()> lookup;
        std::string error;
    };
    // The texts are compared exactly. A lookup for one record says "1: " before the key, while a
    // lookup for a list says "2" with the key directly after it. The method name is no guide:
    // GetObjectsById belongs to the first kind. The key keeps its own spelling, as in "Id" for
    // ConfigLevelStep.
    const std::vector<Case> cases = {
        {"ConfigAchievement", [] { Loaded<ConfigAchievement>().GetObjectsById(1); },
         "Index not found 1: id"},
        {"ConfigBootleGameOL", [] { Loaded<ConfigBootleGameOL>().getAllBootlesByMapID(1); },
         "Index not found 2mapID"},
        {"ConfigBottleBox", [] { Loaded<ConfigBottleBox>().getAllBottleRateByID(1); },
         "Index not found 2id"},
        {"ConfigBottleEffect", [] { Loaded<ConfigBottleEffect>().GetObjectByID(1); },
         "Index not found 1: id"},
        {"ConfigBottleEffect", [] { Loaded<ConfigBottleEffect>().GetObjectByName("a"); },
         "Index not found 1: name"},
        {"ConfigBottleEffectBox", [] { Loaded<ConfigBottleEffectBox>().getAllByBoxID(1); },
         "Index not found 2id"},
        {"ConfigBottlePreload", [] { Loaded<ConfigBottlePreload>().GetObjectByID("a"); },
         "Index not found 1: id"},
        {"ConfigConstant", [] { Loaded<ConfigConstant>().GetItemByID(1); },
         "Index not found 1: id"},
        {"ConfigDailyReward", [] { Loaded<ConfigDailyReward>().GetObjectsById(1); },
         "Index not found 1: id"},
        {"ConfigGallery", [] { Loaded<ConfigGallery>().GetObjectsByType(1); },
         "Index not found 2type"},
        {"ConfigLevelStep", [] { Loaded<ConfigLevelStep>().getStepByID(1); },
         "Index not found 1: Id"},
        {"ConfigObjectCombo", [] { Loaded<ConfigObjectCombo>().GetObjectByCombo(1); },
         "Index not found 1: combo"},
        {"ConfigObjectCombo", [] { Loaded<ConfigObjectCombo>().GetObjectByName("a"); },
         "Index not found 1: name"},
        {"ConfigObjectPrefab", [] { Loaded<ConfigObjectPrefab>().GetObjectByID(1); },
         "Index not found 1: id"},
        {"ConfigObjectPrefab", [] { Loaded<ConfigObjectPrefab>().GetObjectByName("a"); },
         "Index not found 1: name"},
        {"ConfigPurchase", [] { Loaded<ConfigPurchase>().GetItemByID(1); },
         "Index not found 1: id"},
        {"ConfigPurchase", [] { Loaded<ConfigPurchase>().GetItemByProductId("p"); },
         "Index not found 1: productId"},
        {"ConfigShop", [] { Loaded<ConfigShop>().GetItemByID(1); }, "Index not found 1: id"},
        {"ConfigTip", [] { Loaded<ConfigTip>().GetObjectByID(1); }, "Index not found 1: id"},
        {"ConfigTip", [] { Loaded<ConfigTip>().getAllMachinesInLevel(1); }, "Index not found 2id"},
        {"ConfigUserItem", [] { Loaded<ConfigUserItem>().GetItemByID("UserItem_Coin"); },
         "Index not found 1: item"},
        {"ConfigVersion", [] { Loaded<ConfigVersion>().GetItemByID("ConfigTip"); },
         "Index not found 1: name"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LookupError(c.lookup), c.error) << c.table;

    EXPECT_EQ(ConfigAchievement().GetName(), "ConfigAchievement");
    EXPECT_EQ(ConfigBootleGameOL().GetName(), "ConfigBootleGameOL");
    // Calls that need no index do not throw on an empty table; they answer an empty list or null.
    EXPECT_TRUE(Loaded<ConfigShop>().GetAll().empty());
    EXPECT_TRUE(Loaded<ConfigObjectPrefab>().GetObjectSeason().empty());
    EXPECT_EQ(Loaded<ConfigDailyReward>().GetRandom(), nullptr);
}

TEST_F(SecondTablesTest, IndexesServeInjectedRecords) {
    ConfigUserItem items;
    auto coin = std::make_shared<ConfigUserItemRecord>();
    coin->id = 3;
    coin->item = "UserItem_Coin";
    // The record goes in before the load because loading builds the index; the header-only text
    // leaves it in place.
    items.records().push_back(coin);
    items.LoadFromString("header");
    EXPECT_EQ(items.GetItemByID("UserItem_Coin"), coin);  // by the item text

    ConfigLevelStep steps;
    auto step = std::make_shared<ConfigLevelStepRecord>();
    step->Id = 4;
    steps.records().push_back(step);
    steps.LoadFromString("header");
    EXPECT_EQ(steps.getStepByID(4), step);

    ConfigDailyReward rewards;
    // This table is never loaded: GetRandom draws straight from the records and needs no index.
    for (int id : {1, 2, 3}) {
        auto r = std::make_shared<ConfigDailyRewardRecord>();
        r->id = id;
        rewards.records().push_back(r);
    }
    // The draw is random, so only the range of the id can be checked, over twenty draws.
    for (int i = 0; i < 20; ++i) {
        const auto r = rewards.GetRandom();
        ASSERT_TRUE(r);
        EXPECT_GE(r->id, 1);
        EXPECT_LE(r->id, 3);
    }
}

TEST_F(SecondTablesTest, RecordGetters) {
    ConfigAchievementRecord a;
    a.id = 5;
    a.group = 7;
    // Only "Coin,100" survives: the count of Gem is not a number and Star has no count.
    a.rewards = "Coin,100;Gem,x;Star";
    EXPECT_EQ(*a.GetRewards(), (std::vector<AchievementReward>{{"Coin", 100}}));
    EXPECT_EQ(a.GetEmptySprite(), "7_bg");
    EXPECT_EQ(a.GetFullSprite(), "5");
    // Text ids are a fixed base plus the record id: 210000 + 5 for the description and 220000 + 5
    // for the title.
    EXPECT_EQ(a.GetDescripId(), 210005);
    EXPECT_EQ(a.GetTitleId(), 220005);
    a.rewards = "";
    // An empty text gives null, not an empty list, so a caller has to check before dereferencing.
    EXPECT_EQ(a.GetRewards(), nullptr);

    ConfigBottleBoxRecord box;
    // Here an unreadable count keeps the entry with 0, unlike in the rewards above. Entries
    // without exactly two parts, "bad" and "c:1:2", are dropped.
    box.param = "bottleA:3;bottleB:x;bad;c:1:2";
    using P = BottleShotManager::BottleParam;
    EXPECT_EQ(*box.GetParams(), (std::vector<P>{{"bottleA", 3}, {"bottleB", 0}}));
    box.param = "";
    EXPECT_EQ(box.GetParams(), nullptr);

    ConfigLevelStepRecord step;
    step.machineList = "1;x;3";
    // An unreadable number becomes 0 and keeps its place, so even an empty text gives a list with
    // a single 0.
    EXPECT_EQ(step.getMachineList(), (std::vector<int>{1, 0, 3}));
    step.machineList = "";
    EXPECT_EQ(step.getMachineList(), (std::vector<int>{0}));
    ConfigTipRecord tip;
    tip.id = 2;
    tip.groups = "1;x;3";
    // Tip groups drop what they cannot read instead of turning it into 0, and an empty text gives
    // an empty list.
    EXPECT_EQ(tip.GetGroups(), (std::vector<int>{1, 3}));
    tip.groups = "";
    EXPECT_TRUE(tip.GetGroups().empty());
    EXPECT_EQ(tip.GetStringId(), 400002);

    ConfigBottleEffectRecord effect;
    effect.userItemPrefab = "Shield";
    EXPECT_EQ(effect.GetUserItemPrefab(), "Game/UserItem/Shield");
    ConfigBottlePreloadRecord preload;
    // The brackets are stripped, and Dog is left out because its count is 0.
    preload.bottlePreload = "[Bomb,2;Dog,0]";
    EXPECT_EQ(preload.GetBottles(), (std::map<std::string, int>{{"Bomb", 2}}));
    // The text for carried objects is not set on this record, which gives no value rather than an
    // empty map.
    EXPECT_EQ(preload.GetInBottles(), std::nullopt);

    ConfigGalleryRecord gallery;
    gallery.id = 1;
    gallery.item = "Cat";
    EXPECT_EQ(gallery.getPrefabPath(), "ObjectIcon/LargeIcon/Cat");
    EXPECT_EQ(gallery.GetNameId(), 500001);
    EXPECT_EQ(gallery.GetDescriptId(), 510001);
    ConfigShopRecord shop;
    shop.id = 1;
    EXPECT_EQ(shop.GetNameId(), 310001);
    EXPECT_EQ(shop.GetDescriptId(), 320001);
    ConfigUserItemRecord item;
    item.id = 1;
    EXPECT_EQ(item.GetNameId(), 600001);
    EXPECT_EQ(item.GetDesId(), 610001);
    EXPECT_EQ(item.GetLimitId(), 620001);
}

TEST_F(SecondTablesTest, ConstantsKeepTheirDefaultsUnlessTheTableHasARecord) {
    ConfigConstant table = Loaded<ConfigConstant>();
    // Without a record, Init leaves the static defaults alone.
    table.Init();
    EXPECT_EQ(ConfigConstant::maxStamina, 6);
    EXPECT_EQ(ConfigConstant::staminaTimeLoop, 600);
    EXPECT_EQ(ConfigConstant::shareFaceCoin, 20);

    auto first = std::make_shared<ConfigConstantRecord>();
    first->maxStamina = 9;
    first->staminaTimeLoop = 30;
    first->analyticsProjectId = "project";
    auto second = std::make_shared<ConfigConstantRecord>();
    second->maxStamina = 1;
    // Only the first record counts, so maxStamina becomes 9 and not 1. It replaces the defaults as
    // a whole: shareFaceCoin was not set on it and drops from 20 to 0.
    table.SetRecords({first, second});
    table.Init();
    EXPECT_EQ(ConfigConstant::maxStamina, 9);
    EXPECT_EQ(ConfigConstant::staminaTimeLoop, 30);
    EXPECT_EQ(ConfigConstant::shareFaceCoin, 0);
    EXPECT_EQ(ConfigConstant::analyticsProjectId, "project");
    // The constants are static and would carry over into later tests in the same process, so they
    // are put back by hand. The checks above are EXPECTs, so a failing one does not skip this.
    ConfigConstant::maxStamina = 6;
    ConfigConstant::staminaTimeLoop = 600;
    ConfigConstant::shareFaceCoin = 20;
    ConfigConstant::analyticsProjectId.clear();
}

}  // namespace
