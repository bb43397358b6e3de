/*
 * Checks that LoadPrefabs turns the rows of a prefab table into a map from name to loaded
 * template.
 */
#include <gtest/gtest.h>

#include "data/ConfigManager.h"
#include "data/ResourceManager.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"

namespace {

std::shared_ptr<ConfigObjectPrefabRecord> Row(int id, const char* name, const char* path) {
    auto r = std::make_shared<ConfigObjectPrefabRecord>();
    r->id = id;
    r->name = name;
    r->prefabPath = path;
    return r;
}

TEST(ResourceManagerTest, LoadPrefabsRegistersTableTemplatesByName) {
    engine::TestWorld tw;
    engine::Resources::RegisterTemplate("Game/Test/Crate", [](engine::GameObject&) {});
    auto table = std::make_shared<ConfigObjectPrefab>();
    // The second row repeats a name, so it is passed over without a load attempt or a log line;
    // the third has no template and only gives a warning.
    table->SetRecords({Row(1, "Crate", "Test/Crate"), Row(2, "Crate", "Test/Other"),
                       Row(3, "Ghost", "Test/Ghost")});
    ConfigManager::configObjectPrefab = table;
    auto& rm = ResourceManager::Instance();
    rm.LoadPrefabs();
    ASSERT_EQ(rm.dicPrefabs.size(), 1u);
    ASSERT_TRUE(rm.dicPrefabs["Crate"]);
    EXPECT_EQ(rm.dicPrefabs["Crate"]->name(), "Crate");
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Info, "Load OK: Game/Test/Crate"));
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "Can not load: Game/Test/Ghost"));
    EXPECT_FALSE(tw.log().Contains("Test/Other"));
    // The table is static, so it is dropped here; loading without one must also empty the map.
    ConfigManager::configObjectPrefab.reset();
    rm.LoadPrefabs();
    EXPECT_TRUE(rm.dicPrefabs.empty());
}

}  // namespace
