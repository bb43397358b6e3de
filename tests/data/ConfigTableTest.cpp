/*
 * Pins how a config table turns tab-separated text into records. Tests write files into the test
 * world's data folder or hand text over directly, load a table, then check the surviving records,
 * the index lookups and the exact log messages. Cells are read through reflected record types, so
 * these are registered before each test. A shipped table loses only its bad lines, while an
 * override file is taken whole or not at all. Loads add to what a table holds, so cases that must
 * not mix use a fresh one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "data/ZQConfigDataTableImpl.h"
#include "engine/core/Text.h"
#include "engine/core/Paths.h"
#include "engine/storage/Files.h"
#include "engine/testing/TestWorld.h"

namespace fs = std::filesystem;
using ZQFramework::ZQConfigDataTable;

namespace tabletest {

// The lowest value, Dog = 8, is neither the first enumerator nor the default in EnumRec, so the
// empty-cell case can tell it from both.
ENGINE_ENUM(Kind, int, Bomb = 10, Dog = 8, MeoXanh = 11)

struct IntRec {
    // The default of -1 differs from the 0 that an unreadable cell yields, so a field that was
    // never written would show up.
    int v = -1;
};
struct Int64Rec {
    std::int64_t v = -1;
};
struct FloatRec {
    float v = -1;
};
struct DoubleRec {
    double v = -1;
};
struct BoolRec {
    bool v = false;
};
struct TextRec {
    std::string v = "unset";
};
struct EnumRec {
    Kind v = Kind::MeoXanh;
};
struct DateRec {
    engine::DateTime v;
};
struct CharRec {  // a type the reader does not know
    char v = 'x';
};

struct Row {
    int id = 0;
    bool flag = false;
    std::string name;
};

// Counts index rebuilds, which shows whether a load ran to its end or returned early.
class RowTable : public ZQConfigDataTable<Row> {
  public:
    int rebuilds = 0;
    void RebuildIndex() override {
        ++rebuilds;
        RebuildIndexByField<int>("id", false);
    }
};

// Cells are matched to fields by position, in the order of the Field calls: a table headed only
// "h" still fills id, flag and name. Reordering the calls would shift the columns.
void Register() {
    engine::Reflect<IntRec>("IntRec").Field("v", &IntRec::v);
    engine::Reflect<Int64Rec>("Int64Rec").Field("v", &Int64Rec::v);
    engine::Reflect<FloatRec>("FloatRec").Field("v", &FloatRec::v);
    engine::Reflect<DoubleRec>("DoubleRec").Field("v", &DoubleRec::v);
    engine::Reflect<BoolRec>("BoolRec").Field("v", &BoolRec::v);
    engine::Reflect<TextRec>("TextRec").Field("v", &TextRec::v);
    engine::Reflect<EnumRec>("EnumRec").Field("v", &EnumRec::v);
    engine::Reflect<DateRec>("DateRec").Field("v", &DateRec::v);
    engine::Reflect<CharRec>("CharRec").Field("v", &CharRec::v);
    engine::Reflect<Row>("Row")
        .Field("id", &Row::id)
        .Field("flag", &Row::flag)
        .Field("name", &Row::name);
}

}  // namespace tabletest

namespace {

using namespace tabletest;

class ConfigTableTest : public ::testing::Test {
  protected:
    void SetUp() override { Register(); }

    // Writes a table file as the override of "Config/T" in the data folder.
    void WriteOverride(const std::string& text, const std::string& name = "T") {
        const fs::path dir = world.dataDir() / "Config";
        fs::create_directories(dir);
        // The stream is a temporary, so the file is flushed and closed before a test loads it.
        // Binary mode keeps line ends and stray bytes as given.
        std::ofstream(dir / (name + ".csv"), std::ios::binary) << text;
    }
    // Writes the shipped table "Config/T", in a resource folder of the test's own.
    void WriteShipped(const std::string& text) {
        const fs::path dir = world.dataDir() / "res" / "Config";
        fs::create_directories(dir);
        std::ofstream(dir / "T.txt", std::ios::binary) << text;
        engine::Paths::SetResourceRoot(world.dataDir() / "res");
    }
    // The value of a one-column record read from `cell`, or nothing when the line was dropped.
    // An extra cell follows, so that an empty cell does not make an empty line.
    template <typename R>
    std::optional<decltype(R::v)> ReadCell(const std::string& cell) {
        // With no "sep=" line the first line is taken as the header, so the cell lands on the
        // first record line.
        WriteShipped("head\n" + cell + "\textra\n");
        ZQConfigDataTable<R> table;
        table.LoadFromAssetPath("Config/T");
        if (table.Records().empty()) return std::nullopt;
        return table.Records().front().v;
    }

    engine::TestWorld world;
};

// Types differ in how they fail: int, int64 and float fall back to 0 and keep the record, while
// double, bool, enum and date drop the record when the cell does not read.
TEST_F(ConfigTableTest, CellConversionRules) {
    using std::nullopt;
    using Opt = std::optional<int>;
    struct IntCase {
        const char* cell;
        Opt expected;
    };
    // A number must fill the cell apart from outer spaces: "12abc" is 0, not 12. 99999999999 is
    // beyond the int maximum of 2147483647 and gives 0 rather than a wrapped value.
    for (const IntCase c : {IntCase{"42", 42}, IntCase{" -7 ", -7}, IntCase{"12abc", 0},
                            IntCase{"", 0}, IntCase{"99999999999", 0}}) {
        EXPECT_EQ(ReadCell<IntRec>(c.cell), c.expected) << c.cell;
    }
    EXPECT_EQ(ReadCell<Int64Rec>("9000000000"), 9000000000LL);
    EXPECT_EQ(ReadCell<Int64Rec>("x"), 0);

    struct FloatCase {
        const char* cell;
        std::optional<float> expected;
    };
    // The comma in "2,5" is skipped instead of read as a decimal point, which gives 25.
    for (const FloatCase c : {FloatCase{"2.5", 2.5f}, FloatCase{"", 0.0f}, FloatCase{"x", 0.0f},
                              FloatCase{"1e2", 100.0f}, FloatCase{"2,5", 25.0f}}) {
        EXPECT_EQ(ReadCell<FloatRec>(c.cell), c.expected) << c.cell;
    }
    EXPECT_EQ(ReadCell<DoubleRec>("2.5"), 2.5);
    EXPECT_EQ(ReadCell<DoubleRec>("x"), nullopt);
    EXPECT_EQ(ReadCell<DoubleRec>(""), nullopt);

    struct BoolCase {
        const char* cell;
        std::optional<bool> expected;
    };
    // Spaces are trimmed around the words but not around the digits: " false " reads, while " 1"
    // drops the record.
    for (const BoolCase c : {BoolCase{"TRUE", true}, BoolCase{" false ", false},
                             BoolCase{"1", true}, BoolCase{"0", false}, BoolCase{" 1", nullopt},
                             BoolCase{"", nullopt}, BoolCase{"yes", nullopt}}) {
        EXPECT_EQ(ReadCell<BoolRec>(c.cell), c.expected) << "'" << c.cell << "'";
    }

    // Quotes are stripped from both ends and spaces are kept. In the third case two quotes go from
    // each side, and the one between a and b stays.
    EXPECT_EQ(ReadCell<TextRec>("\"hello\""), "hello");
    EXPECT_EQ(ReadCell<TextRec>(" hi "), " hi ");
    EXPECT_EQ(ReadCell<TextRec>("\"\"a\"b\"\""), "a\"b");
    EXPECT_EQ(ReadCell<TextRec>(""), "");

    EXPECT_EQ(ReadCell<EnumRec>(" bomb "), Kind::Bomb);
    EXPECT_EQ(ReadCell<EnumRec>(""), Kind::Dog);  // the lowest value
    EXPECT_EQ(ReadCell<EnumRec>("Cat"), nullopt);
    EXPECT_EQ(ReadCell<EnumRec>("10"), nullopt);  // names only

    EXPECT_EQ(ReadCell<DateRec>("2017-03-09 14:05:00,250"),
              (engine::DateTime{2017, 3, 9, 14, 5, 0, 250}));
    EXPECT_EQ(ReadCell<DateRec>("2017-03-09 14:05:00"), nullopt);
    EXPECT_EQ(ReadCell<CharRec>("a"), nullopt);
}

TEST_F(ConfigTableTest, BadLinesAreLoggedAndSkipped) {
    // The "sep=" line comes first, so the header is the second line. Record 3 lacks only its text
    // cell, which reads as empty; record 4 also lacks its flag, which is an error. The blank line
    // ends the table, so record 6 is not reached.
    WriteShipped(
        "sep=\t\n"
        "id\tflag\tname\n"
        "1\ttrue\tone\n"
        "2\tmaybe\ttwo\n"
        "3\t1\n"
        "4\n"
        "5\tfalse\tfive\textra\tcells\r\n"
        "\n"
        "6\ttrue\tnever read\n");
    RowTable table;
    table.LoadFromAssetPath("Config/T");

    std::vector<int> ids;
    for (const Row& r : table.Records())
        ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(table.Records()[1].name, "");      // missing text cell
    EXPECT_EQ(table.Records()[2].name, "five");  // CR LF ends the line
    EXPECT_EQ(table.rebuilds, 1);
    EXPECT_EQ(table.GetRecordByIndex<int>("id", 5)->name, "five");

    const auto errors = world.log().Messages(engine::LogLevel::Error);
    const std::vector<std::string> expected = {
        "1 | maybe", "Load config Config/T line 2 error text:2\tmaybe\ttwo", "1 | ",
        "Load config Config/T line 4 error text:4"};
    EXPECT_EQ(errors, expected);
}

TEST_F(ConfigTableTest, FirstLineIsTheHeaderWithoutSeparatorLine) {
    WriteShipped("7\ttrue\tlooks like a record\n8\ttrue\teight");
    RowTable table;
    table.LoadFromAssetPath("Config/T");
    ASSERT_EQ(table.Records().size(), 1u);  // a last line without terminator is read
    EXPECT_EQ(table.Records()[0].id, 8);

    // Neither text holds a record, but the load still completes: the index is rebuilt once over
    // nothing and lookups answer null.
    for (const char* text : {"", "id\tflag\tname\n"}) {
        RowTable empty;
        WriteShipped(text);
        empty.LoadFromAssetPath("Config/T");
        EXPECT_FALSE(empty.HasData());
        EXPECT_EQ(empty.rebuilds, 1);
        EXPECT_EQ(empty.GetRecordByIndex<int>("id", 1), nullptr);
    }
}

TEST_F(ConfigTableTest, OverrideFileTakesPrecedenceOverTheResource) {
    const fs::path resources = world.dataDir() / "res";
    fs::create_directories(resources / "Config");
    std::ofstream(resources / "Config" / "T.txt") << "h\n1\ttrue\tresource\n";
    engine::Paths::SetResourceRoot(resources);

    RowTable fromResource;
    fromResource.LoadFromAssetPath("Config/T");
    ASSERT_EQ(fromResource.Records().size(), 1u);
    EXPECT_EQ(fromResource.Records()[0].name, "resource");

    // The override, in UTF-16 with a byte-order mark, as the table writer leaves it.
    engine::Files::WriteAllTextUtf16Atomic(world.dataDir() / "Config" / "T.csv",
                                           "h\n1\ttrue\toverride \xC3\xA9\n");
    RowTable fromOverride;
    fromOverride.LoadFromAssetPath("Config/T");
    ASSERT_EQ(fromOverride.Records().size(), 1u);
    EXPECT_EQ(fromOverride.Records()[0].name, "override \xC3\xA9");

    RowTable missing;
    missing.LoadFromAssetPath("Config/Missing");
    EXPECT_FALSE(missing.HasData());
    // With no source found the load stops before the rebuild, unlike a load of an empty table.
    EXPECT_EQ(missing.rebuilds, 0);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Info, "not found or not readable"));
}

// An override is all or nothing: one that is not text, holds no record or has a cell that
// does not read is reported with its file, line and column, and the shipped table is read.
std::string ManyRecords(int count) {
    std::string text = "h\n";
    for (int i = 0; i < count; ++i)
        text += "1\ttrue\tsame\n";
    return text;
}

TEST_F(ConfigTableTest, AnOverrideThatCannotStandIsReportedAndTheShippedTableIsUsed) {
    WriteShipped("h\n1\ttrue\tshipped\n");
    std::string noise;
    for (int i = 0; i < 512; ++i)
        noise.push_back(static_cast<char>((i * 37 + 11) & 0xFF));
    // Reported lines count from 1 over the whole file, "sep=" and header lines included, and
    // columns count cells from 1; messages about shipped tables number lines differently. The
    // bound ignores the sign, so -101 is reported as 101.
    const struct {
        const char* name;
        std::string text;
        const char* report;  // nullptr: the override is sound and used
    } cases[] = {
        {"random bytes", noise, "line 1, column 1: a control character, not text"},
        {"not UTF-8", "h\n1\ttrue\tna\xEFve\n", "line 2, column 3: bytes that are not UTF-8"},
        {"empty", "", "holds no header and no record"},
        {"header only", "id\tflag\tname\n", "line 2, column 1: holds no record"},
        {"empty line first", "sep=\t\nid\tflag\tname\n\n1\ttrue\tlate\n",
         "line 3, column 1: holds no record"},
        {"number", "h\n1\ttrue\tok\n2x\ttrue\tbad\n",
         "line 3, column 1: \"2x\" does not read as id"},
        {"bool", "sep=\t\nid\tflag\tname\n1\ttrue\tok\n2\tmaybe\tbad\n",
         "line 4, column 2: \"maybe\" does not read as flag"},
        {"short line", "h\n1\n", "line 2, column 2: \"\" does not read as flag"},
        {"sound", "h\n7\tfalse\toverride\n\nignored after the empty line\n", nullptr},
        {"sound with empty number", "h\n\t0\tzero id\n", nullptr},
        // The shipped table's largest id is 1: an override may reach 100, no further.
        {"number at the bound", "h\n100\ttrue\tok\n", nullptr},
        {"number beyond the bound", "h\n1\ttrue\tok\n-101\ttrue\tbig\n",
         "line 3, column 1: 101 in id is beyond the bound of 100"},
        {"more records than the bound", ManyRecords(101),
         "line 102, column 1: more records than the bound of 100"},
    };
    const std::string file = (world.dataDir() / "Config" / "T.csv").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so that the single error expected below belongs to this override.
        world.log().Clear();
        WriteOverride(c.text);
        RowTable table;
        table.LoadFromAssetPath("Config/T");
        ASSERT_EQ(table.Records().size(), 1u);
        const auto errors = world.log().Messages(engine::LogLevel::Error);
        if (!c.report) {
            EXPECT_NE(table.Records()[0].name, "shipped");
            EXPECT_TRUE(errors.empty());
            continue;
        }
        // A good first row does not rescue an override: in the "number" case the record named ok
        // is discarded with the rest.
        EXPECT_EQ(table.Records()[0].name, "shipped");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("Config override " + file + " ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.report), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("the shipped table is used"), std::string::npos) << errors[0];
    }
}

TEST_F(ConfigTableTest, IndexKeepsDuplicatesAndAnswersTheFirst) {
    WriteOverride("h\n1\ttrue\tfirst\n2\ttrue\ttwo\n1\tfalse\tsecond\n");
    RowTable table;
    table.LoadFromAssetPath("Config/T");
    // Only the second occurrence of id 1 is logged, and that record still enters the index behind
    // the first.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error, "Trung id: Row,1"), 1);
    EXPECT_EQ(table.GetRecordByIndex<int>("id", 1)->name, "first");
    EXPECT_EQ(table.GetRecordsByIndex<int>("id", 1)->size(), 2u);
    EXPECT_EQ(table.GetRecordByIndex<int>("id", 9), nullptr);
    EXPECT_EQ(table.GetRecordByIndex<int>("name", 1), nullptr);  // no such index

    // Loading again appends: every key is then a duplicate.
    world.log().Clear();
    table.LoadFromAssetPath("Config/T");
    EXPECT_EQ(table.Records().size(), 6u);
    // The rebuild covers all six records, with ids 1, 2, 1, 1, 2, 1. Three repeats of 1 and one of
    // 2 make four messages.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error, "Trung id: Row,"), 4);
    EXPECT_EQ(table.GetRecordByIndex<int>("id", 1)->name, "first");

    try {
        table.RebuildIndexByField<int>("nope", false);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Field [nope] not found");
    }
    EXPECT_EQ(table.GetRecordByIndex<int>("nope", 1), nullptr);
    table.Clear();
    EXPECT_FALSE(table.HasData());
    EXPECT_EQ(table.GetRecordByIndex<int>("id", 1), nullptr);
}

TEST_F(ConfigTableTest, TextAndAssetReadersDropShortLines) {
    RowTable table;
    table.LoadFromString("sep=\t\nid\tflag\tname\n1\ttrue\tone\r\n2\t1\n3\tbad\tx\n\n4\t1\tz\n");
    ASSERT_EQ(table.Records().size(), 1u);
    EXPECT_EQ(table.Records()[0].name, "one\r");  // the CR stays in the last cell
    const auto errors = world.log().Messages(engine::LogLevel::Error);
    const std::vector<std::string> expected = {"2\t1", "Load config Row line 3 error 2,3",
                                               "Load config Row line 4 error text: 'bad'"};
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(table.rebuilds, 1);
    // Empty text returns before the rebuild, as does the absent asset at the end of this test.
    table.LoadFromString("");
    EXPECT_EQ(table.rebuilds, 1);

    world.log().Clear();
    RowTable asset;
    asset.LoadFromAssetBundle(std::string("h\n1\ttrue\tone\n2\t1\n3\tbad\tx\n"), "Config/A");
    EXPECT_EQ(asset.Records().size(), 1u);
    const std::vector<std::string> assetErrors = {
        "2\t1", "Load config Config/A line 2 error 2,3", "bad",
        "Load config Config/A line 3 error text:3\tbad\tx"};
    EXPECT_EQ(world.log().Messages(engine::LogLevel::Error), assetErrors);
    asset.LoadFromAssetBundle(std::nullopt, "Config/A");
    EXPECT_EQ(asset.rebuilds, 1);
}

}  // namespace
