// The tables in Config/ as the game ships them: every line loads, every getter of every row
// works, and every reference between the tables resolves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "data/ConfigManager.h"
#include "data/Register.h"
#include "data/ZQConfigManager.h"
#include "engine/testing/TestWorld.h"
#include "records/BottleData.h"

namespace {

// Loads the shipped tables anew for each test. The tables hang on static pointers of
// ZQConfigManager, so both SetUp and TearDown unload them; otherwise one test would see what
// another left behind.
class ShippedConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterData();
        ZQConfigManager::Instance().UnloadAll();
        // The log is emptied just before the load, so what EveryTableLoadsCleanly finds in it
        // comes from LoadAll and not from registration or unloading.
        world.log().Clear();
        // Release gives up ownership of the coroutine, so the handle must be destroyed by hand.
        // There is a single resume: the load has to finish in that one step, as the tests read the
        // tables straight afterwards.
        auto routine = ZQConfigManager::Instance().LoadAll([] {}, false).Release();
        routine.resume();
        routine.destroy();
    }
    void TearDown() override { ZQConfigManager::Instance().UnloadAll(); }

    // As a member, the world is built before SetUp and outlives TearDown, so loading and unloading
    // both run while it exists.
    engine::TestWorld world;
};

// The bounds are inclusive and y is not symmetric: (10, -16) is inside, (0, 6.5) is not. A NaN
// coordinate fails as well, since its comparisons are false.
bool InPlayArea(float x, float y) {
    return x >= -10 && x <= 10 && y >= -16 && y <= 6;
}

// Dog is not counted here; the check of levels 1 to 3 tests for it separately.
bool IsBombKind(BottleType t) {
    return t == BottleType::Bomb || t == BottleType::StickyBomb || t == BottleType::MinusBomb;
}

TEST_F(ShippedConfigTest, EveryTableLoadsCleanly) {
    EXPECT_TRUE(world.log().Messages(engine::LogLevel::Error).empty());
    EXPECT_TRUE(world.log().Messages(engine::LogLevel::Warning).empty());
    // This search names no log level, so it also catches the message if it was logged below
    // Warning, which the two checks above would let through.
    EXPECT_FALSE(world.log().Contains("not found or not readable"));
    EXPECT_GE(ZQConfigManager::configLevel->Records().size(), 30u);
    // The tables have different types, so they are looped over through their common base.
    // ASSERT_NE ends the test at a null entry before the next line dereferences it.
    for (const auto* table : std::initializer_list<const ZQFramework::IZQConfigDataTable*>{
             ZQConfigManager::configLevel.get(), ZQConfigManager::configMachine.get(),
             ZQConfigManager::configPattern.get(), ZQConfigManager::configString.get(),
             ZQConfigManager::configBooster.get(), ZQConfigManager::configBoss.get(),
             ZQConfigManager::configTutorial.get(), ZQConfigManager::configEffect.get(),
             ZQConfigManager::configEffectPattern.get()}) {
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->HasData());
    }
}

// Counts an override may set cost play far more than linearly: past ten times what the
// shipped tables hold (at least 100 for a number, 20 list entries) the override is refused
// with its place, and the shipped table is used.
TEST_F(ShippedConfigTest, AnOverrideBeyondTheShippedScaleIsRefusedWithItsPlace) {
    // The reports below count columns from 1 in this order: machines is column 7 and amountDog
    // column 12. Inserting or moving a column here changes the expected texts.
    const std::string header =
        "level\ttime\tlive\treward\tscorePass\tmissions\tmachines\tbottles\tbackground\t"
        "effects\teffectsRate\tamountDog\tpatterns\tmaxDog\tbossID\teffectPatterns\n";
    const auto row = [](const std::string& amountDog, const std::string& machines) {
        return "1\t60\t0\t60\t150\tMeoXanh,5\t" + machines + "\tMeoXanh,4;MeoCu,2\t1\t\t0\t" +
               amountDog + "\t1;2\t0\t0\t\n";
    };
    // One entry plus 399 more makes the 400 entries named in the expected report.
    std::string longList = "1";
    for (int i = 0; i < 399; ++i)
        longList += ";2";
    const struct {
        std::string line;
        const char* report;  // nullptr: used
    } cases[] = {
        {row("20", "1;2;3"), nullptr},
        {row("1000", "1;2;3"), "line 2, column 12: 1000 in amountDog is beyond the bound of 100"},
        {row("0", longList), "line 2, column 7: 400 entries in machines are more than the bound"},
        {row("0", "1;2;99999"), "line 2, column 7: 99999 in machines is beyond the bound of 300"},
    };
    // The override sits under the data folder at the asset path given to LoadFromAssetPath, with
    // .csv added. The folder has to be made first, because ofstream does not create directories.
    const auto file = world.dataDir() / "Config" / "ConfigLevel.csv";
    std::filesystem::create_directories(file.parent_path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The stream is a temporary, so it is closed at the end of this statement and the text is
        // on disk before the table loads. Opening it also truncates the file, which removes the
        // previous case's row.
        std::ofstream(file, std::ios::binary) << header << c.line;
        world.log().Clear();
        // A local table keeps the override away from the shared configLevel, and a new one per
        // case carries no records over from the last.
        ConfigLevel table;
        table.LoadFromAssetPath("Config/ConfigLevel");
        const auto errors = world.log().Messages(engine::LogLevel::Error);
        // Exactly one record shows that an accepted override replaces the shipped table as a whole
        // instead of being merged into it.
        if (!c.report) {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(table.Records().size(), 1u);
            continue;
        }
        // One bad value rejects the whole file, not just its row: a table that kept any part of
        // the override alone would have at most one record.
        EXPECT_GE(table.Records().size(), 30u);  // the shipped levels
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.report), std::string::npos) << errors[0];
    }
}

// Checks each machine row by itself first, then that both pattern tables name only machines that
// exist.
TEST_F(ShippedConfigTest, MachinesAndPatterns) {
    for (const ConfigMachineRecord& m : ZQConfigManager::configMachine->Records()) {
        SCOPED_TRACE("machine " + std::to_string(m.id));
        EXPECT_FALSE(m.GetDir().empty());
        EXPECT_NO_THROW(m.GetBottle());
        EXPECT_GT(m.minDelayPerTurn, 0);
        // Each min and max pair must form a usable range. Equal ends are allowed, so a machine may
        // have a fixed delay, shot count or power.
        EXPECT_GE(m.maxDelayPerTurn, m.minDelayPerTurn);
        EXPECT_GE(m.minShotBottlePerTurn, 1);
        EXPECT_GE(m.maxShotBottlePerTurn, m.minShotBottlePerTurn);
        EXPECT_LE(m.minPower, m.maxPower);
        EXPECT_TRUE(InPlayArea(m.posX, m.posY));
        const auto positions = m.GetPatternPos();
        // The flag and the list must agree both ways: a machine with patternShot needs positions,
        // and one without it must have none.
        EXPECT_EQ(m.patternShot, !positions.empty());
        for (const auto& p : positions)
            EXPECT_TRUE(InPlayArea(p.x, p.y));
    }
    // Shared by the two pattern tables. An empty list fails too, and since these are EXPECT
    // checks, all the missing ids of a pattern are reported in one run.
    auto checkMachines = [](const std::vector<int>& ids) {
        EXPECT_FALSE(ids.empty());
        for (int id : ids)
            EXPECT_NE(ZQConfigManager::configMachine->GetMachineByID(id), nullptr) << id;
    };
    for (const ConfigPatternRecord& p : ZQConfigManager::configPattern->Records()) {
        SCOPED_TRACE("pattern " + std::to_string(p.id));
        EXPECT_GT(p.liveTime, 0);
        checkMachines(p.GetMachines());
    }
    for (const ConfigEffectPatternRecord& p : ZQConfigManager::configEffectPattern->Records()) {
        SCOPED_TRACE("effect pattern " + std::to_string(p.id));
        EXPECT_GT(p.liveTime, 0);
        checkMachines(p.GetMachines());
    }
}

// Walks the levels once, checking each row and following its ids to patterns, machines, effect
// patterns and bosses, while it sums the score targets for the comparison after the loop.
TEST_F(ShippedConfigTest, LevelsReferToWhatExists) {
    const ConfigLevel& levels = *ZQConfigManager::configLevel;
    int number = 0;
    // Targets differ with what a level throws (a frenzy scores far more): they rise from
    // one ten levels to the next on average, not level by level.
    std::map<int, std::pair<int, int>> targetsByTen;  // sum, count
    for (const ConfigLevelRecord& l : levels.Records()) {
        SCOPED_TRACE("level " + std::to_string(l.level));
        // The counter advances with each record, so the third record must be level 3. After a gap
        // or a duplicate the later rows fail as well; the first failure marks the spot.
        EXPECT_EQ(l.level, ++number);  // contiguous from 1, in order
        // A level without lives has to be limited by time instead.
        if (l.live <= 0) {
            EXPECT_GT(l.time, 0);
        }
        EXPECT_GE(l.effectsRate, 0);
        EXPECT_LE(l.effectsRate, 100);
        for (const MissionData& m : l.GetMisson())
            EXPECT_GT(m.total, 0);
        const auto bottles = l.GetBottles();
        ASSERT_FALSE(bottles.empty());
        for (const std::string& name : l.GetBottlesRes())
            EXPECT_FALSE(name.empty());
        bool dogs = false;
        bool frenzy = false;
        for (const BottleData& b : bottles) {
            dogs = dogs || b.type == BottleType::Dog;
            frenzy = frenzy || b.type == BottleType::Frenzy;
        }
        // Throwing a kind of bottle brings a duty to fill another column: dogs need a maxDog of at
        // least 1, and a frenzy needs effect patterns.
        if (dogs) {
            EXPECT_GE(l.maxDog, 1);
        }
        if (frenzy) {
            EXPECT_FALSE(l.GetEffectPatterns().empty());
        }
        EXPECT_NO_THROW(l.GetEffects());
        const auto groups = l.GetPattern();
        ASSERT_FALSE(groups.empty());
        // Gathers the machines of all patterns in all groups of this level, for comparison with
        // the level's own machine list.
        std::set<int> used;
        for (const auto& group : groups) {
            EXPECT_FALSE(group.empty());
            for (int id : group) {
                const ConfigPatternRecord* p = ZQConfigManager::configPattern->GetPattern(id);
                // The pointer is dereferenced next, so a missing pattern must end the test here
                // and not merely be noted.
                ASSERT_NE(p, nullptr) << id;
                for (int m : p->GetMachines())
                    used.insert(m);
            }
        }
        const auto listed = l.GetMachine();
        // The match is exact in both directions. If a level's patterns use machines {1, 2} and {2,
        // 3}, its list must hold 1, 2 and 3 and no other; order and repeats don't matter because
        // both sides are sets.
        EXPECT_EQ(std::set<int>(listed.begin(), listed.end()), used);
        for (int id : l.GetEffectPatterns())
            EXPECT_NE(ZQConfigManager::configEffectPattern->GetPattern(id), nullptr) << id;
        // Boss levels are checked against their boss row and stay out of the averages below.
        if (l.bossID > 0) {
            const ConfigBossRecord* boss = ZQConfigManager::configBoss->GetLeveByID(l.bossID);
            ASSERT_NE(boss, nullptr);
            EXPECT_GE(boss->GetEffects().size(), 2u);  // at least one timed throw
            EXPECT_GT(boss->timeWaitNext, 0);
            EXPECT_GT(l.scorePass, 0);
        } else {
            // Integer division groups the levels: 1 to 10 give 0, 11 to 20 give 1. The first
            // access creates the pair as zeros, and binding by reference lets the sum and count
            // add up in the map.
            auto& [sum, count] = targetsByTen[(l.level - 1) / 10];
            sum += l.scorePass;
            ++count;
        }
    }
    double lastMean = 0;
    // The map yields its groups in ascending order, which the comparison relies on. An entry
    // exists only once a level was counted, so the divisor is at least 1. Starting from 0 also
    // forces the first mean to be positive, and equal neighbours fail.
    for (const auto& [ten, sumCount] : targetsByTen) {
        const double mean = static_cast<double>(sumCount.first) / sumCount.second;
        EXPECT_GT(mean, lastMean) << "levels " << ten * 10 + 1 << " to " << ten * 10 + 10;
        lastMean = mean;
    }

    // The levels the modes and lessons start.
    for (int lvl : {1, 2, 3, 8, 30, 4, 11, 12, 20})
        EXPECT_TRUE(levels.HasLevel(lvl)) << lvl;
    for (int zen : {1, 2, 3})
        for (const BottleData& b : levels.GetLeveByID(zen)->GetBottles())
            EXPECT_FALSE(IsBombKind(b.type) || b.type == BottleType::Dog) << zen;
    // These expectations are tied to fixed level numbers, so renumbering or reordering the table
    // breaks them even when each row is valid.
    EXPECT_GT(levels.GetLeveByID(8)->live, 0);
    EXPECT_FALSE(levels.GetLeveByID(1)->GetMisson().empty());
    EXPECT_FALSE(levels.GetLeveByID(8)->GetMisson().empty());
    EXPECT_GT(levels.GetLeveByID(12)->amountDog, 0);
    EXPECT_GT(levels.GetLeveByID(20)->bossID, 0);

    // Level 4 warns of a bomb: its first pattern fires a bomb before anything else.
    const ConfigPatternRecord* first =
        ZQConfigManager::configPattern->GetPattern(levels.GetLeveByID(4)->GetPattern()[0][0]);
    // Finds the machine with the smallest runDelay. The strict comparison keeps the first one
    // listed on a tie, so there the order of the pattern's machines decides.
    const ConfigMachineRecord* earliest = nullptr;
    for (int id : first->GetMachines()) {
        const ConfigMachineRecord* m = ZQConfigManager::configMachine->GetMachineByID(id);
        if (!earliest || m->runDelay < earliest->runDelay) earliest = m;
    }
    EXPECT_EQ(earliest->GetBottle(), BottleType::Bomb);
}

TEST_F(ShippedConfigTest, EffectsBossesBoostersStringsAndLessons) {
    // Row ids are the numeric values of EffectID, and each row's name must be spelled like the
    // enumerator. Renumbering the enum without the table fails here.
    for (int id = 1; id <= 7; ++id) {
        const ConfigEffectRecord* e = ZQConfigManager::configEffect->GetLeveByID(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->NameEffect, engine::EnumName(static_cast<EffectID>(id)));
    }
    const auto* init =
        ZQConfigManager::configEffect->GetLeveByID(static_cast<int>(EffectID::InitMachine));
    // The Value of this effect is used as an effect pattern id, hence the cast and the lookup in
    // another table.
    EXPECT_NE(ZQConfigManager::configEffectPattern->GetPattern(static_cast<int>(init->Value)),
              nullptr);

    for (Booster b : {Booster::BombShield, Booster::Lightning}) {
        const ConfigBoosterItem* item = ZQConfigManager::configBooster->GetItem(b);
        ASSERT_NE(item, nullptr);
        EXPECT_GT(item->price, 0);
        EXPECT_GT(item->amount, 0);
        EXPECT_LE(item->unlockLevel, 1);  // the level-5 lesson needs a button
        EXPECT_FALSE(item->name.empty());
        EXPECT_FALSE(item->description.empty());
    }
    EXPECT_GE(ZQConfigManager::configBooster->GetBoosterValue(Booster::BombShield), 1);

    for (int id : {17, 18}) {
        const ConfigStringItem* s = ZQConfigManager::configString->GetRecordByIndex<int>("id", id);
        ASSERT_NE(s, nullptr) << id;
        // The test fails if even one of the three languages is empty.
        EXPECT_FALSE(s->en.empty() || s->vn.empty() || s->jp.empty()) << id;
    }

    // The sentence count is a minimum, so lessons may grow. The flag decides whether bottleCount
    // must be positive or exactly 0: level 3 needs four sentences and a positive count, level 5
    // one sentence and a count of 0.
    struct Lesson {
        int level;
        std::size_t sentences;
        bool startsOnFallingBottles;
    };
    for (const Lesson l : {Lesson{1, 3, true}, Lesson{2, 2, true}, Lesson{3, 4, true},
                           Lesson{4, 1, true}, Lesson{5, 1, false}, Lesson{8, 1, false},
                           Lesson{11, 1, true}, Lesson{12, 3, true}, Lesson{20, 4, false}}) {
        const ConfigTutorialRecord* t = ZQConfigManager::configTutorial->GetRecordByLevel(l.level);
        ASSERT_NE(t, nullptr) << l.level;
        const auto sentences = t->GetAllSentences(l.level);
        ASSERT_TRUE(sentences);
        EXPECT_GE(sentences->size(), l.sentences) << l.level;
        for (const std::string& s : *sentences)
            EXPECT_FALSE(s.empty()) << l.level;
        if (l.startsOnFallingBottles) {
            EXPECT_GT(t->bottleCount, 0) << l.level;
        } else {
            EXPECT_EQ(t->bottleCount, 0) << l.level;
        }
        EXPECT_TRUE(ZQConfigManager::configLevel->HasLevel(l.level));
    }
}

// The second framework's tables over the shipped resources: all loaded and empty, quietly.
TEST_F(ShippedConfigTest, SecondFrameworkTablesEndLoadedButEmpty) {
    // ConfigManager is static too, so it is reset before the load and again at the end; no other
    // test then sees these tables.
    ConfigManager::Reset();
    world.log().Clear();
    ConfigManager::Instance().Init(nullptr);
    ConfigManager::LoadAllDynamicConfig(nullptr);
    EXPECT_TRUE(world.log().Messages(engine::LogLevel::Error).empty());
    // Generic because the tables differ in type. A failing ASSERT_TRUE leaves only this lambda, so
    // the remaining tables are still checked and the final Reset still runs.
    const auto check = [](const auto& table, const char* name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->isLoaded());
        EXPECT_FALSE(table->isAppendLoading());
        EXPECT_TRUE(table->isEmpty());
    };
    check(ConfigManager::configBottleBox, "BottleBox");
    check(ConfigManager::configLevelStep, "LevelStep");
    check(ConfigManager::configBottleEffectBox, "BottleEffectBox");
    check(ConfigManager::configShop, "Shop");
    check(ConfigManager::configUserItem, "UserItem");
    check(ConfigManager::configGallery, "Gallery");
    check(ConfigManager::configDailyReward, "DailyReward");
    check(ConfigManager::configPurchase, "Purchase");
    check(ConfigManager::configTip, "Tip");
    check(ConfigManager::configAchievement, "Achievement");
    check(ConfigManager::configConstant, "Constant");
    check(ConfigManager::configObjectPrefab, "ObjectPrefab");
    check(ConfigManager::configBottleEffect, "BottleEffect");
    check(ConfigManager::configObjectCombo, "ObjectCombo");
    check(ConfigManager::configBottlePreload, "BottlePreload");
    ConfigManager::Reset();
}

}  // namespace
