/*
 * Exercises a config table base class whose loads check their source, mark the table loaded and
 * call OnDataLoaded, but create no records. Tests therefore inject rows through AddRow, and the
 * load hook builds the index over them. Index lookups answer null for an absent key and throw for
 * an absent index or a wrong key type. Append mode postpones both the loaded mark and the hook
 * until EndLoadAppend.
 */
#include "data/GConfigDataTableImpl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/Register.h"
#include "engine/core/Reflection.h"
#include "engine/core/Paths.h"
#include "engine/testing/TestWorld.h"

namespace {

struct Row {
    int id = 0;
    std::string name;
    float weight = 0;
};

class RowTable : public GFramework::GConfigDataTable<Row> {
  public:
    int loadedCalls = 0;
    void AddRow(int id, std::string name) {
        records().push_back(std::make_shared<Row>(Row{id, std::move(name), 0}));
    }

  protected:
    void OnDataLoaded() override {
        ++loadedCalls;
        RebuildIndexField<int>("id");
    }
};

class GConfigDataTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Reflect<Row>("Row")
            .Field("id", &Row::id)
            .Field("name", &Row::name)
            .Field("weight", &Row::weight);
    }
    engine::TestWorld world;
};

// The message of what `f` throws as E, or "(nothing)".
template <typename E, typename F>
std::string Thrown(F f) {
    // Catches E and types derived from it; anything else escapes and fails the test. So
    // "(nothing)" means f returned normally.
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "(nothing)";
}

TEST_F(GConfigDataTableTest, LoadsMarkTheTableLoadedAndReadNothing) {
    RowTable table;
    EXPECT_EQ(table.GetName(), "RowTable");
    EXPECT_EQ(GFramework::GConfigDataTable<Row>("named").GetName(), "named");
    table.LoadFromString("header\n1\tone\t2.5\n");
    EXPECT_TRUE(table.isLoaded());
    EXPECT_EQ(table.loadedCalls, 1);
    EXPECT_TRUE(table.isEmpty());

    // A second load clears first, so injected records go.
    table.AddRow(1, "one");
    // The table is already loaded, which is what makes this load clear it. A first load keeps
    // injected rows, and RepeatedKeysMapToLists depends on that.
    table.LoadFromString("x");
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.loadedCalls, 2);

    // Append loading: the loads return at once, the end marks the table loaded.
    RowTable appending;
    appending.EndLoadAppend();  // without Begin: nothing
    EXPECT_FALSE(appending.isLoaded());
    appending.BeginLoadAppend();
    appending.LoadFromString("x");
    appending.LoadFromString("y");
    EXPECT_FALSE(appending.isLoaded());
    EXPECT_EQ(appending.loadedCalls, 0);
    appending.EndLoadAppend();
    EXPECT_TRUE(appending.isLoaded());
    EXPECT_FALSE(appending.isAppendLoading());
    EXPECT_EQ(appending.loadedCalls, 1);
    appending.Clear();
    EXPECT_FALSE(appending.isLoaded());
}

TEST_F(GConfigDataTableTest, BadSourcesThrowArgumentErrors) {
    const auto resources = world.dataDir() / "res";
    std::filesystem::create_directories(resources / "Config");
    std::ofstream(resources / "Config" / "Rows.txt") << "header\n";
    engine::Paths::SetResourceRoot(resources);

    RowTable table;
    using E = std::invalid_argument;
    EXPECT_EQ(Thrown<E>([&] { table.LoadFromString(""); }), "Content is null or empty");
    EXPECT_EQ(Thrown<E>([&] { table.LoadFromAsset(std::nullopt); }), "Asset data is invalid");
    EXPECT_EQ(Thrown<E>([&] { table.LoadFromAssetPath(""); }), "Asset path is null or empty");
    EXPECT_EQ(Thrown<E>([&] { table.LoadFromAssetPath("Config/Missing"); }),
              "Asset data is invalid");
    // None of the failed loads may leave the table marked as loaded.
    EXPECT_FALSE(table.isLoaded());
    table.LoadFromAssetPath("Config/Rows");
    EXPECT_TRUE(table.isLoaded());
    EXPECT_TRUE(table.isEmpty());
    // The resource root is static and would outlast this test.
    engine::Paths::ResetToDefaults();
}

TEST_F(GConfigDataTableTest, LookupsOnAnEmptyTableFindNoIndex) {
    RowTable table;
    table.LoadFromString("x");
    // The load hook did ask for an index on id, but over zero records none is made. The lookups
    // therefore throw, and the 1 or 2 in the message tells the single lookup from the list lookup.
    EXPECT_FALSE(table.IsFieldIndexed("id"));
    using E = std::logic_error;
    EXPECT_EQ(Thrown<E>([&] { table.FindRecordByIndex<int>("id", 1); }), "Index not found 1: id");
    EXPECT_EQ(Thrown<E>([&] { table.FindRecordByIndex<int>("", 1); }), "Index not found 1.");
    EXPECT_EQ(Thrown<E>([&] { table.FindRecordsByIndex<int>("id", 1); }), "Index not found 2id");
    EXPECT_EQ(Thrown<E>([&] { table.FindRecordsByIndex<int>("", 1); }), "Index not found 2.");
}

TEST_F(GConfigDataTableTest, RepeatedKeysMapToLists) {
    RowTable table;
    table.AddRow(1, "first");
    table.AddRow(2, "second");
    table.AddRow(1, "third");
    table.LoadFromString("x");  // builds the index over the records already there
    ASSERT_TRUE(table.IsFieldIndexed("id"));

    const auto ones = table.FindRecordsByIndex<int>("id", 1);
    ASSERT_TRUE(ones);
    ASSERT_EQ(ones->size(), 2u);
    EXPECT_EQ((*ones)[0]->name, "first");
    EXPECT_EQ((*ones)[1]->name, "third");
    // Compares pointers, not contents: a key with several records answers with the list stored in
    // the index, whereas a key with one record gets a list built for the call.
    EXPECT_EQ(table.FindRecordsByIndex<int>("id", 1), ones);  // the index's own list
    EXPECT_EQ(table.FindRecordByIndex<int>("id", 1)->name, "first");

    const auto two = table.FindRecordsByIndex<int>("id", 2);
    ASSERT_EQ(two->size(), 1u);
    EXPECT_EQ((*two)[0]->name, "second");
    EXPECT_NE(table.FindRecordsByIndex<int>("id", 2), two);  // a new list each time
    EXPECT_EQ(table.FindRecordByIndex<int>("id", 2)->name, "second");
    // The index exists here, so an unknown key is an ordinary miss and answers null instead of
    // throwing.
    EXPECT_EQ(table.FindRecordByIndex<int>("id", 9), nullptr);
    EXPECT_EQ(table.FindRecordsByIndex<int>("id", 9), nullptr);

    using E = std::logic_error;
    EXPECT_EQ(Thrown<E>([&] { table.FindRecordByIndex<std::string>("id", "1"); }),
              "Index type and search key mismatch");
    EXPECT_EQ(Thrown<E>([&] { table.FindRecordsByIndex<std::string>("id", "1"); }),
              "Index type mismatch");
    // On a table with records an unknown field throws; on the cleared table below the same call
    // returns quietly and adds no index.
    EXPECT_EQ(Thrown<std::invalid_argument>([&] { table.RebuildIndexField<int>("missing"); }),
              "Field [missing] not found");
    // An int index over a text field is refused. Only the throw is checked, not its wording.
    EXPECT_NE(Thrown<E>([&] { table.RebuildIndexField<int>("name"); }), "(nothing)");

    table.RebuildIndexField<std::string>("name");
    EXPECT_EQ(table.FindRecordByIndex<std::string>("name", "third")->id, 1);
    // Clear keeps the indexes, and an empty table builds no new one.
    table.Clear();
    EXPECT_TRUE(table.IsFieldIndexed("id"));
    table.RebuildIndexField<int>("missing");
    EXPECT_FALSE(table.IsFieldIndexed("missing"));
}

}  // namespace
