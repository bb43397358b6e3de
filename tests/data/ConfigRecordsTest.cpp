/*
 * Checks how table records turn their text cells into typed values and how the tables find
 * records. Most tests set a cell on a record and call its getter; others load a whole table from a
 * string and look records up. Bad input is met in three ways, which the tests keep apart: pair
 * lists stop at an item that is not a pair, number lists throw, and effect lists leave the item
 * out. The string test also goes through the stored language setting, which outlasts a single
 * getter call and is put back at the end.
 */
#include <gtest/gtest.h>

#include "app/GameSettingManager.h"
#include "data/ConfigBooster.h"
#include "data/ConfigBoss.h"
#include "data/ConfigLevel.h"
#include "data/ConfigMachine.h"
#include "data/ConfigPattern.h"
#include "data/ConfigString.h"
#include "data/ConfigTutorial.h"
#include "data/Register.h"
#include "engine/core/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

namespace {

class ConfigRecordsTest : public ::testing::Test {
  protected:
    void SetUp() override { tavimor::RegisterData(); }
    engine::TestWorld world;
};

// A common form for missions and bottles, so that one case can state both results for the same
// cell. Floats are compared exactly, which works because the expected values, such as 2.5, have an
// exact binary form.
struct Pair {
    BottleType type;
    float value;
    friend bool operator==(const Pair&, const Pair&) = default;
};

// A newly parsed mission has its whole amount still to go, so amount and total must agree.
std::vector<Pair> Missions(const std::string& cell) {
    std::vector<Pair> out;
    for (const MissionData& m : ConfigLevelRecord::getBottleRequireFromString(cell)) {
        EXPECT_EQ(m.amount, m.total);
        out.push_back({m.target, static_cast<float>(m.amount)});
    }
    return out;
}

// GetBottles reads the record's own field, so the cell is set on a record first, while the mission
// parser takes the text directly.
std::vector<Pair> Bottles(const std::string& cell) {
    ConfigLevelRecord r;
    r.bottles = cell;
    std::vector<Pair> out;
    for (const BottleData& b : r.GetBottles())
        out.push_back({b.type, b.rate});
    return out;
}

TEST_F(ConfigRecordsTest, PairListsEndAtTheFirstItemThatIsNotAPair) {
    using B = BottleType;
    struct Case {
        const char* cell;
        std::vector<Pair> missions;
        std::vector<Pair> bottles;
    };
    // The same cell can give two results. Mission amounts are whole numbers and fall back to 0:
    // "2.5", "x" and "-1" all give 0. Bottle rates keep 2.5 but fall back to 1 for "x", "-1" and
    // "0". A type may be given by number (11 is MeoXanh) and may have spaces around it. "Dog,1,2"
    // has three parts, so the list ends there and the Bomb after it is not read.
    const Case cases[] = {
        {"MeoXanh,5;Dog,3", {{B::MeoXanh, 5}, {B::Dog, 3}}, {{B::MeoXanh, 5}, {B::Dog, 3}}},
        {"MeoXanh,5;Dog", {{B::MeoXanh, 5}}, {{B::MeoXanh, 5}}},
        {"MeoXanh,0", {{B::MeoXanh, 0}}, {{B::MeoXanh, 1}}},
        {"", {}, {}},
        {"MeoXanh,2.5;Bomb,x", {{B::MeoXanh, 0}, {B::Bomb, 0}}, {{B::MeoXanh, 2.5f}, {B::Bomb, 1}}},
        {"Bomb,-1;", {{B::Bomb, 0}}, {{B::Bomb, 1}}},
        {" Bomb ,2;11,1", {{B::Bomb, 2}, {B::MeoXanh, 1}}, {{B::Bomb, 2}, {B::MeoXanh, 1}}},
        {"Dog,1,2;Bomb,1", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Missions(c.cell), c.missions) << c.cell;
        EXPECT_EQ(Bottles(c.cell), c.bottles) << c.cell;
    }
    // Names are matched with their letter case; an unknown name is a data error.
    for (const char* bad : {"meoxanh,1", "Cat,1", "MeoXanh,1;Lighting,2", " ,1"}) {
        // A valid pair in front does not save the list: the third cell throws as well. The blank
        // name in the last cell is an unknown name, not the end of the list.
        EXPECT_THROW(Missions(bad), engine::FormatError) << bad;
        EXPECT_THROW(Bottles(bad), engine::FormatError) << bad;
    }
}

TEST_F(ConfigRecordsTest, NumberAndNameListsRaiseOnABadItem) {
    ConfigLevelRecord level;
    level.patterns = "1,2;3";
    // Semicolons separate the groups and commas the numbers in a group, so "1,2;3" gives {1, 2}
    // and {3}.
    EXPECT_EQ(level.GetPattern(), (std::vector<std::vector<int>>{{1, 2}, {3}}));
    level.machines = " 4;-5";
    EXPECT_EQ(level.GetMachine(), (std::vector<int>{4, -5}));
    level.effects = "Lighting;Neon;none";
    EXPECT_EQ(level.GetEffects(),
              (std::vector<eBottleEffect>{eBottleEffect::Lighting, eBottleEffect::Neon,
                                          eBottleEffect::none}));
    // An empty cell is an empty list, not a list with one bad item.
    level.patterns = level.machines = level.effects = level.effectPatterns = "";
    EXPECT_TRUE(level.GetPattern().empty());
    EXPECT_TRUE(level.GetMachine().empty());
    EXPECT_TRUE(level.GetEffects().empty());
    EXPECT_TRUE(level.GetEffectPatterns().empty());

    // An effect list names effects: an item that names none is left out, the rest stand.
    level.effects = "Lighting;";
    EXPECT_EQ(level.GetEffects(), (std::vector<eBottleEffect>{eBottleEffect::Lighting}));
    // Effect names are matched by letter case too, but a mismatch drops the item where a bottle
    // type would throw.
    level.effects = "lighting";
    EXPECT_TRUE(level.GetEffects().empty());

    // A pointer to member picks the column to spoil, so one loop covers several columns.
    struct Bad {
        std::string ConfigLevelRecord::*field;
        const char* cell;
    };
    for (const Bad b :
         {Bad{&ConfigLevelRecord::patterns, "1,2;"}, Bad{&ConfigLevelRecord::patterns, "1,,2"},
          Bad{&ConfigLevelRecord::machines, "1;;2"}, Bad{&ConfigLevelRecord::machines, "1;x"},
          Bad{&ConfigLevelRecord::effectPatterns, "1;"}}) {
        ConfigLevelRecord r;
        r.*b.field = b.cell;
        // The record is new for each case and the other lists are empty, which their getters
        // accept, so the throw comes from the column under test.
        EXPECT_THROW(
            {
                r.GetPattern();
                r.GetMachine();
                r.GetEffectPatterns();
                r.GetEffects();
            },
            engine::FormatError)
            << b.cell;
    }

    ConfigMachineRecord machine;
    machine.dir = "0;15.5;-15";
    EXPECT_EQ(machine.GetDir(), (std::vector<float>{0, 15.5f, -15}));
    // A cell that was never filled means no bottle, not an error.
    EXPECT_EQ(machine.GetBottle(), BottleType::None);
    machine.bottle = "Bomb";
    EXPECT_EQ(machine.GetBottle(), BottleType::Bomb);
    // A position needs two numbers. A third is ignored: "3,4,9" gives x 3 and z 0.
    machine.patternPos = "1.5,-2;3,4,9";
    const auto pos = machine.GetPatternPos();
    ASSERT_EQ(pos.size(), 2u);
    EXPECT_EQ(pos[0].x, 1.5f);
    EXPECT_EQ(pos[0].y, -2.0f);
    EXPECT_EQ(pos[1].x, 3.0f);
    EXPECT_EQ(pos[1].z, 0.0f);
    // One number alone is no position and throws, and so does a part that is not a number.
    machine.patternPos = "1.5";
    EXPECT_THROW(machine.GetPatternPos(), engine::FormatError);
    machine.patternPos = "1,y";
    EXPECT_THROW(machine.GetPatternPos(), engine::FormatError);

    ConfigPatternRecord pattern;
    pattern.machines = "1;2;3";
    EXPECT_EQ(pattern.GetMachines(), (std::vector<int>{1, 2, 3}));

    ConfigBossRecord boss;
    boss.effects = "ThrowDog;Frenzy";
    EXPECT_EQ(boss.GetEffects(), (std::vector<EffectID>{EffectID::ThrowDog, EffectID::Frenzy}));
    // A name that is no effect (a misspelling, a trailing ";") is left out of the list.
    boss.effects = "Lightning";
    EXPECT_TRUE(boss.GetEffects().empty());
    // Five items, of which the unknown name and the two empty ones are left out; the order of the
    // rest is kept.
    boss.effects = "ThrowDog;Lightning;;FrozenClock;";
    EXPECT_EQ(boss.GetEffects(),
              (std::vector<EffectID>{EffectID::ThrowDog, EffectID::FrozenClock}));
}

TEST_F(ConfigRecordsTest, LevelDerivedValues) {
    ConfigLevelRecord r;
    r.level = 7;
    // A negative count in the data reads as 0.
    r.amountDog = -3;
    EXPECT_EQ(r.GetDogs(), 0);
    // Text ids are a fixed base plus the level: 110000 + 7 for the title and 120000 + 7 for the
    // description.
    EXPECT_EQ(r.GetTitleStringId(), 110007);
    EXPECT_EQ(r.GetDescriptStringId(), 120007);
    EXPECT_EQ(ConfigLevelRecord::GetStringData("a;;b"), (std::vector<std::string>{"a", "", "b"}));
    // A resource name is "bottle" and the type's name, but Bomb has a name of its own.
    r.bottles = "MeoXanh,1;Frenzy,2;Bomb,1";
    EXPECT_EQ(r.GetBottlesRes(),
              (std::vector<std::string>{"bottleMeoXanh", "bottleFrenzy", "bottleLiquidBoom1"}));
}

TEST_F(ConfigRecordsTest, TableLookups) {
    ConfigLevel levels;
    const std::string rest(14, '\t');  // the other columns, empty
    // Key 1 comes twice, with the times 60 and 80. The first row wins the lookup, and the second
    // is reported in the log without an exception.
    levels.LoadFromString("h\n1\t60" + rest + "\n2\t70" + rest + "\n1\t80" + rest + "\n");
    EXPECT_TRUE(levels.HasLevel(1));
    EXPECT_TRUE(levels.HasLevel(2));
    EXPECT_FALSE(levels.HasLevel(3));
    EXPECT_EQ(levels.GetLeveByID(3), nullptr);
    EXPECT_EQ(levels.GetLeveByID(1)->time, 60);
    EXPECT_TRUE(world.log().Contains("Trung id: ConfigLevelRecord,1"));

    ConfigBooster boosters;
    boosters.LoadFromString("h\n1\tShield\t2\td\t100\t3\t1\n2\tBolt\t5\td\t150\t3\t4\n");
    // A booster type and its number find the same record. The type follows from the key, since the
    // name column says "Bolt".
    EXPECT_EQ(boosters.GetItem(Booster::Lightning), boosters.GetItem(2));
    EXPECT_EQ(boosters.GetItem(2)->type(), Booster::Lightning);
    EXPECT_EQ(boosters.GetBoosterValue(Booster::BombShield), 2);
    ConfigBooster none;
    // A table without the booster gives the value 0, so callers need no null check here.
    EXPECT_EQ(none.GetBoosterValue(Booster::BombShield), 0);

    ConfigTutorial tutorial;
    tutorial.LoadFromString("h\n3\t2\tHello;;Bye\n4\t1\t\"\"\n");
    const ConfigTutorialRecord* t = tutorial.GetRecordByLevel(3);
    ASSERT_NE(t, nullptr);
    // An empty piece between two semicolons is kept as a sentence of its own.
    EXPECT_EQ(t->GetAllSentences(3), (std::vector<std::string>{"Hello", "", "Bye"}));
    // A record answers just for its own level; another level gives nullopt. That differs from the
    // empty cell below, which gives a list with one empty sentence.
    EXPECT_EQ(t->GetAllSentences(4), std::nullopt);
    EXPECT_EQ(tutorial.GetRecordByLevel(4)->GetAllSentences(4), (std::vector<std::string>{""}));
}

TEST_F(ConfigRecordsTest, StringsFollowTheLanguage) {
    ConfigString strings;
    strings.LoadFromString("h\n17\tCombo\tLien hoan\tKonbo\tnote\n");
    struct Case {
        int language;
        int id;
        const char* expected;
    };
    // Languages 0, 1 and 2 pick the three text columns in order. Language 3 does not reach the
    // "note" column: like 7, it gives an empty string, as does the unknown id 18.
    for (const Case c : {Case{0, 17, "Combo"}, Case{1, 17, "Lien hoan"}, Case{2, 17, "Konbo"},
                         Case{3, 17, ""}, Case{7, 17, ""}, Case{0, 18, ""}}) {
        // The preference has to be stored before Init, which takes the language over from it.
        engine::PlayerPrefs::SetInt("Language", c.language);
        GameSettingManager::Instance().Init();
        EXPECT_EQ(strings.GetStringItem(c.id), c.expected) << c.language << " " << c.id;
    }
    // The settings manager is shared by the whole process, so the language goes back to 0 for the
    // tests that follow.
    engine::PlayerPrefs::SetInt("Language", 0);
    GameSettingManager::Instance().Init();
}

}  // namespace
