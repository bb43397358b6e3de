// ConfigManager: the loader of the second table framework.
#include "data/ConfigManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BackendBoot.h"
#include "data/Register.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Paths.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::LogLevel;

// Base names of the files SetUp writes below the resource root. ConfigObjectPrefab has no file of
// its own: its table is read from others, ConfigObjectVirtual among them, so a missing one is
// reported under the table's name.
const char* const kResources[] = {
    "ConfigLevelStep",      "ConfigBottleBox",     "ConfigBottleEffectBox", "ConfigAchievement",
    "ConfigShop",           "ConfigUserItem",      "ConfigGallery",         "ConfigTip",
    "ConfigDailyReward",    "ConfigPurchase",      "ConfigConstant",        "ConfigObjectBottle",
    "ConfigObjectInBottle", "ConfigObjectVirtual", "ConfigObjectEffect",    "ConfigBottleEffect",
    "ConfigObjectCombo",    "ConfigBottlePreload"};

// Adds nothing to Behaviour; it is there so that a game object can run the download routine.
class Host : public engine::Behaviour {};

// ConfigManager keeps its tables, maps and callback in static members, so the fixture resets it on
// both sides of each test; otherwise one test would find another's tables.
class ConfigManagerDynamic : public ::testing::Test {
  protected:
    // The resource root has to point at the world's own folder before a test loads anything. Each
    // file gets a header and one row, which is enough for a table to count as loaded.
    void SetUp() override {
        tavimor::RegisterData();
        ConfigManager::Reset();
        resources = world.dataDir() / "res";
        std::filesystem::create_directories(resources / "Config");
        engine::Paths::SetResourceRoot(resources);
        for (const char* name : kResources)
            Write(name, "id\tname\n1\tone\n");
    }
    // Runs after each test, though just the download test boots the backend; it drops queued
    // messages and the credentials that Boot loaded.
    void TearDown() override {
        ConfigManager::Reset();
        backend_test::Shutdown();
    }
    // Opening the stream truncates the file, so a test can replace what SetUp wrote. Writing ""
    // leaves an empty file, which fails with another message than a missing one.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(resources / "Config" / (name + ".txt")) << text;
    }

    std::filesystem::path resources;
    engine::TestWorld world;
};

// Being loaded and holding records are separate states here: the one-row files mark their tables
// loaded, yet configBottleBox stays empty.
TEST_F(ConfigManagerDynamic, LoadsEveryDynamicTableLoadedAndEmpty) {
    EXPECT_EQ(ConfigManager::dynamicConfigs().size(), 23u);
    int calls = 0, initCalls = 0;
    // The lambda holds initCalls by reference, so it must not be called once this test has
    // returned.
    ConfigManager::initCallback = [&](const std::any& value) {
        EXPECT_FALSE(value.has_value());
        ++initCalls;
    };
    // Loading finishes inside the call, so both counters can be checked at once without stepping a
    // frame.
    ConfigManager::LoadAllDynamicConfig([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(initCalls, 1);

    // Plain pointers to the shared base let one loop check tables of different types. They own
    // nothing and hold just while ConfigManager keeps the tables.
    const GFramework::GConfigDataTableBase* loaded[] = {ConfigManager::configLevelStep.get(),
                                                        ConfigManager::configBottleBox.get(),
                                                        ConfigManager::configBottleEffectBox.get(),
                                                        ConfigManager::configAchievement.get(),
                                                        ConfigManager::configShop.get(),
                                                        ConfigManager::configUserItem.get(),
                                                        ConfigManager::configGallery.get(),
                                                        ConfigManager::configTip.get(),
                                                        ConfigManager::configDailyReward.get(),
                                                        ConfigManager::configPurchase.get(),
                                                        ConfigManager::configConstant.get()};
    for (const auto* table : loaded) {
        // Stops the test before the next line would follow a null pointer.
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->isLoaded()) << table->GetName();
    }
    EXPECT_TRUE(ConfigManager::configBottleBox->isEmpty());
    EXPECT_FALSE(ConfigManager::configMachine);
    EXPECT_FALSE(ConfigManager::configLevel);
    EXPECT_FALSE(ConfigManager::configPattern);
    EXPECT_FALSE(ConfigManager::configObjectPrefab);  // only InitLevel loads these
    EXPECT_FALSE(ConfigManager::groupLevels);
    // The file written for ConfigConstant has only the row "1, one", so 6 and 600 are values that
    // stand without any data from it.
    EXPECT_EQ(ConfigConstant::maxStamina, 6);
    EXPECT_EQ(ConfigConstant::staminaTimeLoop, 600);

    // A second pass loads no table again but builds the maps afresh, empty.
    const auto shop = ConfigManager::configShop;
    // These copies keep the old maps alive. Without them a new map could be given the freed
    // address, and the inequality checks below would prove nothing.
    const auto tips = ConfigManager::tipGroups;
    const auto groups = ConfigManager::groupAchivement;
    // A null completion callback is accepted, and the stored initCallback still runs, which takes
    // initCalls from 1 to 2.
    ConfigManager::LoadAllDynamicConfig(nullptr);
    EXPECT_EQ(ConfigManager::configShop, shop);
    ASSERT_TRUE(ConfigManager::tipGroups && ConfigManager::groupAchivement &&
                ConfigManager::achievementByItems);
    EXPECT_NE(ConfigManager::tipGroups, tips);
    EXPECT_NE(ConfigManager::groupAchivement, groups);
    EXPECT_TRUE(ConfigManager::tipGroups->empty());
    EXPECT_TRUE(ConfigManager::achievementByItems->empty());
    EXPECT_EQ(initCalls, 2);
    EXPECT_EQ(world.log().Count(LogLevel::Error, "Load Config Error"), 0);
}

// Two ways to fail, a file that is gone and a file with no text, each with its own message.
// Neither stops the pass.
TEST_F(ConfigManagerDynamic, AMissingTableIsLoggedAndStaysUnloaded) {
    std::filesystem::remove(resources / "Config" / "ConfigShop.txt");
    Write("ConfigTip", "");  // empty content is an error too
    ConfigManager::LoadAllDynamicConfig(nullptr);
    EXPECT_TRUE(world.log().Contains(
        LogLevel::Error, "Load Config Error:ConfigShop, invalid_argument: Asset data is invalid"));
    EXPECT_TRUE(world.log().Contains(
        LogLevel::Error,
        "Load Config Error:ConfigTip, invalid_argument: Content is null or empty"));
    // The table object exists even though its load failed, so a non-null pointer does not mean
    // there is data; isLoaded tells that. The append flag is still set after the failure.
    ASSERT_TRUE(ConfigManager::configShop);
    EXPECT_FALSE(ConfigManager::configShop->isLoaded());
    EXPECT_TRUE(ConfigManager::configShop->isAppendLoading());
    // The tip map is built even when the tip table could not be read.
    EXPECT_TRUE(ConfigManager::configTip && ConfigManager::tipGroups);
}

// The loader creates the table when the pointer passed in is null, and takes a list of texts.
// Success is logged as a warning, which the last check relies on to show that the failed table
// never got that far.
TEST_F(ConfigManagerDynamic, LoadingFromTextsMarksTheTableLoaded) {
    std::shared_ptr<ConfigShop> shop;
    ConfigManager::LoadDataConfigFromString(shop, {"id\titem\n1\tx\n", "more"});
    ASSERT_TRUE(shop);
    EXPECT_TRUE(shop->isLoaded());
    EXPECT_TRUE(shop->isEmpty());
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "Config loaded:ConfigShop"));
    std::shared_ptr<ConfigTip> tip;
    ConfigManager::LoadDataConfigFromString(tip, {""});
    EXPECT_TRUE(world.log().Contains(
        LogLevel::Error,
        "Load Config Error:ConfigTip, invalid_argument: Content is null or empty"));
    EXPECT_FALSE(world.log().Contains("Config loaded:ConfigTip"));
}

// The maps share the records with the tables, so the checks compare pointers and not contents.
TEST_F(ConfigManagerDynamic, MapsFollowTheRecordsTheTablesHold) {
    // Tables that already hold records (from code) feed the maps when they are asked for.
    ConfigManager::configTip = std::make_shared<ConfigTip>();
    auto tip = std::make_shared<ConfigTipRecord>();
    // One record can belong to several groups: "1;2" files the same tip under key 1 and key 2.
    tip->groups = "1;2";
    ConfigManager::configTip->records().push_back(tip);
    ConfigManager::configAchievement = std::make_shared<ConfigAchievement>();
    auto achievement = std::make_shared<ConfigAchievementRecord>();
    achievement->group = 4;
    achievement->requireItem = "Collect_Coin";
    ConfigManager::configAchievement->records().push_back(achievement);
    ConfigManager::LoadDynamicConfig("ConfigTip");
    ConfigManager::LoadDynamicConfig("ConfigAchievement");
    EXPECT_EQ(ConfigManager::tipGroups->at(1).front(), tip);
    EXPECT_EQ(ConfigManager::tipGroups->at(2).front(), tip);
    // An achievement is indexed twice, by its group (4) and by the item it requires
    // ("Collect_Coin").
    EXPECT_EQ(ConfigManager::groupAchivement->at(4).front(), achievement);
    EXPECT_EQ(ConfigManager::achievementByItems->at("Collect_Coin").front(), achievement);
    ConfigManager::LoadDynamicConfig("ConfigNotATable");  // does nothing
}

// Init loads the level tables and stores the callback without calling it; InitLevel then reads
// into the table object that is already there.
TEST_F(ConfigManagerDynamic, InitLevelAppendsAPassEveryTime) {
    int calls = 0;
    ConfigManager::Instance().Init([&](const std::any&) { ++calls; });
    ASSERT_TRUE(ConfigManager::configObjectPrefab && ConfigManager::configBottleEffect &&
                ConfigManager::configObjectCombo && ConfigManager::configBottlePreload);
    EXPECT_TRUE(ConfigManager::configObjectPrefab->isLoaded());
    EXPECT_TRUE(ConfigManager::objectCombos && ConfigManager::objectCombos->empty());
    const auto prefab = ConfigManager::configObjectPrefab;
    ConfigManager::Instance().InitLevel();
    EXPECT_EQ(ConfigManager::configObjectPrefab, prefab);
    EXPECT_EQ(calls, 0);  // the stored callback waits for LoadAllDynamicConfig
    ConfigManager::LoadAllDynamicConfig(nullptr);
    EXPECT_EQ(calls, 1);

    std::filesystem::remove(resources / "Config" / "ConfigObjectVirtual.txt");
    // Dropping the table makes the next InitLevel build it anew, now with one of its source files
    // gone.
    ConfigManager::configObjectPrefab.reset();
    ConfigManager::Instance().InitLevel();
    EXPECT_TRUE(world.log().Contains(
        LogLevel::Error,
        "Load Config Error:ConfigObjectPrefab, invalid_argument: Asset data is invalid"));
}

// Covers the whole path: a list of names, one request for each in list order, then the load of the
// tables.
TEST_F(ConfigManagerDynamic, DownloadsEachTableTextFromTheBackendThenLoads) {
    engine::LoopbackBackend backend;
    // The pushed reply answers the first request and the default answers the rest, so ConfigTip
    // gets the 404 while ConfigShop and ConfigConstant get a text.
    backend.Push(engine::LoopbackReply::Text("not found", 404, "text/plain"));
    backend.SetDefault(engine::LoopbackReply::Text("id\n1\n", 200, "text/plain"));
    const NetworkConfigComp& config = backend_test::Boot(world, backend);
    auto& host = world.world().CreateGameObject("Host").AddComponent<Host>();

    ConfigManager::Instance().SetNewVersionList({"ConfigTip", "ConfigShop", "ConfigConstant"});
    // The argument is the index in the list to start from; the routine goes on to the later names
    // by itself.
    const auto routine = host.StartRoutine(ConfigManager::Instance().LoadFileFromUrl(0));
    // The replies arrive in real time, so frames are stepped until the routine ends, or the test
    // fails at StepUntil's time limit.
    ASSERT_TRUE(backend_test::StepUntil(world, [&] { return !routine.IsRunning(); }));

    const auto requests = backend.Requests();
    // Three requests show that the 404 on the first name did not end the run.
    ASSERT_EQ(requests.size(), 3u);
    const std::string base = config.ServerUrl().substr(config.ServerUrl().find('/', 7));
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, base + "Config/ConfigTip.txt");
    EXPECT_EQ(requests[1].path, base + "Config/ConfigShop.txt");
    EXPECT_EQ(requests[2].path, base + "Config/ConfigConstant.txt");
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "ConfigTip.txt: HTTP status 404"));
    EXPECT_TRUE(ConfigManager::configShop && ConfigManager::configShop->isLoaded());

    // Nothing to fetch: a warning, no request.
    world.log().Clear();
    ConfigManager::Instance().SetNewVersionList({});
    // No frame is stepped before the check: the routine reaches its warning within StartRoutine.
    host.StartRoutine(ConfigManager::Instance().LoadFileFromUrl(0));
    EXPECT_TRUE(world.log().Contains(LogLevel::Warning, "no table name at 0"));
    EXPECT_EQ(backend.RequestCount(), 3u);
}

}  // namespace
