/*
 * Checks how ZQConfigManager loads, keeps, drops and rereads its tables, and how FileExtension
 * writes and reads table files. The fixture writes small files below a resource root in the test
 * world, and LoadAll drives the loading routine to its end in one go. The tables are static
 * members of the manager, so they are unloaded before and after each test. The two halves meet in
 * the writing test: a file saved to the data folder is what the manager reads on its next load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/FileExtension.h"
#include "data/Register.h"
#include "data/ZQConfigDataTableImpl.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Text.h"
#include "engine/core/Paths.h"
#include "engine/storage/Files.h"
#include "engine/testing/TestWorld.h"

namespace fs = std::filesystem;

namespace {

const char* const kTables[] = {"ConfigLevel",    "ConfigMachine", "ConfigPattern",
                               "ConfigString",   "ConfigBooster", "ConfigBoss",
                               "ConfigTutorial", "ConfigEffect",  "ConfigEffectPattern"};

// Runs a routine that has no wait to its end.
void RunToEnd(engine::Routine routine) {
    auto handle = routine.Release();
    // A single resume has to reach the end; a routine that suspends again fails the check on
    // done().
    handle.resume();
    ASSERT_TRUE(handle.done());
    // An exception thrown in the routine is stored in its promise. Rethrowing it brings it to the
    // test, where it would otherwise go unnoticed.
    if (handle.promise().exception) std::rethrow_exception(handle.promise().exception);
    handle.destroy();
}

// A pattern table whose index asks for a field its records do not have, so loading fails after the
// rows have been read.
class BadIndexTable : public ConfigPattern {
  public:
    void RebuildIndex() override { RebuildIndexByField<int>("missing", false); }
};

class ConfigManagerTest : public ::testing::Test {
  protected:
    // UnloadAll writes to the log, so the log is cleared last; some tests compare the full list of
    // messages.
    void SetUp() override {
        tavimor::RegisterData();
        resources = world.dataDir() / "res";
        fs::create_directories(resources / "Config");
        engine::Paths::SetResourceRoot(resources);
        ZQConfigManager::Instance().UnloadAll();
        world.log().Clear();
    }
    void TearDown() override { ZQConfigManager::Instance().UnloadAll(); }

    // Every table gets one record with key 1 (a level record also names its level).
    void WriteAllTables(const std::string& except = "") {
        // A row is the key 1 and 21 empty cells, so one text serves tables of different widths.
        // The default for except is empty and matches no table.
        for (const char* name : kTables) {
            if (name == except) continue;
            std::ofstream(resources / "Config" / (std::string(name) + ".txt"))
                << "header\n1\t" << std::string(20, '\t') << "\n";
        }
    }
    // Returns how often the completion callback ran, which is once even when there was nothing
    // left to load.
    int LoadAll(bool force) {
        int calls = 0;
        RunToEnd(ZQConfigManager::Instance().LoadAll([&] { ++calls; }, force));
        return calls;
    }

    engine::TestWorld world;
    fs::path resources;
};

TEST_F(ConfigManagerTest, LoadAllOnceUnlessForced) {
    WriteAllTables();
    EXPECT_EQ(LoadAll(false), 1);
    ASSERT_NE(ZQConfigManager::configLevel, nullptr);
    EXPECT_EQ(ZQConfigManager::configLevel->Records().size(), 1u);
    EXPECT_NE(ZQConfigManager::configEffectPattern->GetPattern(1), nullptr);
    // Kept to compare addresses: the same pointer after the second LoadAll shows the table was not
    // rebuilt. The forced load further down replaces the table, so it must not be used after that.
    const ConfigLevel* first = ZQConfigManager::configLevel.get();

    world.log().Clear();
    EXPECT_EQ(LoadAll(false), 1);
    EXPECT_EQ(ZQConfigManager::configLevel.get(), first);
    EXPECT_EQ(ZQConfigManager::configLevel->Records().size(), 1u);
    EXPECT_EQ(world.log().Messages(engine::LogLevel::Info),
              (std::vector<std::string>{"Load all config"}));

    world.log().Clear();
    EXPECT_EQ(LoadAll(true), 1);
    // The order of the messages shows that a forced load unloads the tables from within LoadAll.
    EXPECT_EQ(world.log().Messages(engine::LogLevel::Info),
              (std::vector<std::string>{"Load all config", "Unload all configuration!"}));
    // One record and no duplicate message ("Trung id") show that the forced load starts from new
    // tables and does not append to the old ones.
    EXPECT_EQ(ZQConfigManager::configLevel->Records().size(), 1u);
    EXPECT_FALSE(world.log().Contains("Trung id"));
}

TEST_F(ConfigManagerTest, UnloadedTablesAreReadAgain) {
    WriteAllTables();
    LoadAll(false);
    ZQConfigManager::Instance().UnloadAll();
    EXPECT_EQ(ZQConfigManager::configBooster, nullptr);
    EXPECT_FALSE(ZQConfigManager::Instance().IsLoaded());
    EXPECT_EQ(LoadAll(false), 1);
    ASSERT_NE(ZQConfigManager::configBooster, nullptr);
    EXPECT_NE(ZQConfigManager::configBooster->GetItem(1), nullptr);
}

// A table without its file is still created, but empty: lookups give null, the callback still
// runs, and the log gets an info line and not an error.
TEST_F(ConfigManagerTest, AMissingTableLeavesTheOthersLoaded) {
    WriteAllTables("ConfigBoss");
    EXPECT_EQ(LoadAll(false), 1);
    ASSERT_NE(ZQConfigManager::configBoss, nullptr);
    EXPECT_FALSE(ZQConfigManager::configBoss->HasData());
    EXPECT_EQ(ZQConfigManager::configBoss->GetLeveByID(1), nullptr);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Info, "not found or not readable"), 1);
    EXPECT_NE(ZQConfigManager::configTutorial->GetRecordByLevel(1), nullptr);
}

TEST_F(ConfigManagerTest, LazyLoadAppendsToAnExistingTableAndLogsErrors) {
    WriteAllTables();
    // Unlike LoadAll, this call always reads, and adds to the table it finds: one record from each
    // call makes two.
    ZQConfigManager::LoadFileConfig(ZQConfigManager::configPattern, {"Config/ConfigPattern"});
    ZQConfigManager::LoadFileConfig(ZQConfigManager::configPattern, {"Config/ConfigPattern"});
    EXPECT_EQ(ZQConfigManager::configPattern->Records().size(), 2u);

    // An error while loading is logged with the table's name; the records read stay.
    std::unique_ptr<BadIndexTable> bad;
    // The exception does not leave LoadFileConfig. It is logged under the table's own class name,
    // and the record read before the index failed is kept.
    ZQConfigManager::LoadFileConfig(bad, {"Config/ConfigPattern"});
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->Records().size(), 1u);
    EXPECT_TRUE(world.log().Contains(
        engine::LogLevel::Error,
        "Load Config Error: BadIndexTable,invalid_argument: Field [missing] not found"));
}

// The same fixture under another name, so that the file tests form a suite of their own.
class FileExtensionTest : public ConfigManagerTest {};

TEST_F(FileExtensionTest, WritesSortedUtf16AndTheReaderLoadsIt) {
    WriteAllTables();
    LoadAll(false);
    // The cells do not include the key, which is written in front of them: key 3 gives the line
    // "3, 3, 0, 1", and key 2, with no cells, gives just "2".
    const FileExtension::TableMap data = {{3, {"3", "0", "1"}}, {1, {"1", "0", "1"}}, {2, {}}};
    const std::string path = (world.dataDir() / "Config" / "ConfigPattern").string();
    FileExtension::WriteFile(path, data, "id\tname\tmachines\tliveTime");

    const auto bytes = engine::Files::ReadAllBytes(path + ".csv");
    ASSERT_TRUE(bytes);
    // FF FE is the byte order mark of little-endian UTF-16.
    EXPECT_EQ(bytes->substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(*engine::Files::ReadAllText(path + ".csv"),
              "id\tname\tmachines\tliveTime\n1\t1\t0\t1\n2\n3\t3\t0\t1\n");
    EXPECT_EQ(ZQConfigManager::configPattern, nullptr);  // dropped for a fresh read

    EXPECT_EQ(FileExtension::ReadFile(path), data);
    EXPECT_EQ(FileExtension::GetFirstLine("Config/ConfigPattern"), "id\tname\tmachines\tliveTime");

    // The other tables are still loaded, so this pass has the dropped one to read. Three records,
    // where the resource file has one, show that the file in the data folder was used.
    EXPECT_EQ(LoadAll(false), 1);
    const auto& records = ZQConfigManager::configPattern->Records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].id, 1);
    // Row 2 ends after its key; cells that are not there read as empty.
    EXPECT_EQ(records[1].name, "");
    EXPECT_EQ(records[2].GetMachines(), (std::vector<int>{0}));
    EXPECT_EQ(records[2].liveTime, 1.0f);
}

TEST_F(FileExtensionTest, ReadingRules) {
    const fs::path file = world.dataDir() / "t.csv";
    // Lines end at "\n" alone, so a "\r" stays on the last cell and on the header. The blank line
    // is skipped, and the last row counts without a line end.
    std::ofstream(file) << "head\r\n5\ta\tb\r\n\n7\tc";
    const auto map = FileExtension::ReadFile("t");
    EXPECT_EQ(map.at(5), (std::vector<std::string>{"a", "b\r"}));
    EXPECT_EQ(map.at(7), (std::vector<std::string>{"c"}));
    EXPECT_EQ(FileExtension::GetFirstLine("t"), "head\r");

    // Just one line is taken as the header. With "sep=" on top, "id, name" becomes a data row, and
    // "id" is not a number.
    std::ofstream(file) << "sep=\t\nid\tname\n1\ta\n";
    EXPECT_THROW(FileExtension::ReadFile("t"), engine::FormatError);
    std::ofstream(file) << "h\n1\ta\n1\tb\n";
    EXPECT_THROW(FileExtension::ReadFile("t"), std::invalid_argument);
    EXPECT_THROW(FileExtension::ReadFile("missing"), std::runtime_error);
    // Writing is refused outside the data folder, by a relative or an absolute path. The test
    // above passes an absolute path inside it, which is accepted.
    EXPECT_THROW(FileExtension::WriteFile("../outside", {}, "h"), std::invalid_argument);
    EXPECT_THROW(FileExtension::WriteFile("/tmp/outside", {}, "h"), std::invalid_argument);
}

}  // namespace
