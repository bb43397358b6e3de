/*
 * Checks how a frenzy takes over from a level's machines and gives play back to them. FrenzyLevel
 * writes small machine and pattern tables, wires the managers by hand and lets the level fire for
 * 3 s before a test begins. Tests then throw effects through the registry, step the world, and
 * compare run flags and shot counts of the level's machine with those of the effect machines. The
 * order of pausing, interrupting and resuming is what most of them pin down. The last test uses a
 * bare Field, and covers the rule that turns dog bottles into bombs.
 */
#include <set>
#include <utility>
#include <vector>

#include "play/effects/FrenzyEffect.h"
#include "play/effects/ThrowEffect.h"
#include "play/machines/EffectContainer.h"
#include "play/machines/EffectPatternController.h"
#include "tests/play/machines/MachineFixture.h"
#include "world/animals/DogHandler.h"

namespace machines_test {
namespace {

// Everything in a machine row after its id, up to the line end, so a caller writes the id directly
// in front. The delay fills two neighbouring columns with the same value, which makes the firing
// interval fixed.
const std::string kEvery(float delay) {
    const std::string d = std::to_string(delay);
    return "\t0\t0\t" + d + "\t" + d +
           "\t0\t1\t2\t0\t800\t800\t0\t-15.5\tfalse\t\tfalse\tfalse\tfalse\t\t0\t0\n";
}

// A level whose one machine (1) fires every half second, and effect patterns 3 (machine 2)
// and 4 (machine 3), live time 5 s each; the frenzy lasts 12 s.
struct FrenzyLevel : Field {
    // The tables come first, since the containers and machines built afterwards draw on them.
    FrenzyLevel() {
        Machines("1" + kEvery(0.5f) + "2" + kEvery(0.5f) + "3" + kEvery(0.5f));
        Patterns("1\tLevel\t1\t0\n");
        EffectPatterns("3\tA\t2\t5\n4\tB\t3\t5\n");
        gpm = &engine::GameObject::Create("GamePlayManager").AddComponent<GamePlayManager>();
        gpm->isRun = true;
        gpm->resultManager = std::make_unique<GameResultManager>();
        gpm->levelConfig = &record;
        gpm->machineController = machines;
        auto& player = engine::GameObject::Create("Player").AddComponent<ZQPlayerController>();
        player.bottleContainner = &pool->gameObject();
        effects = &assets::scenes::AddEffectContainer(*machines);
        registry = &assets::scenes::AddThrowEffect(*effects, {});
        frenzy = dynamic_cast<FrenzyEffect*>(registry->GetEffect(EffectID::Frenzy));
        tw.Step();  // the registry's start gives the effects their table values
        // Must follow the step above, or the table values would overwrite the 12 s. The 0 names no
        // pattern of its own, so the list stays at 3 and 4.
        frenzy->Init(12, 0);
        // The level also holds a dog and bombs, so seeing only cats during a frenzy proves that
        // the frenzy chose them.
        machines->InitBottles({BottleData{BottleType::MeoXanh, 1}, BottleData{BottleType::Dog, 1},
                               BottleData{BottleType::Bomb, 2}});
        machines->InitPatterns({{1}});
        machines->StartAllMachine();
        tw.StepSeconds(3);
    }
    // The manager points at record, a member that is destroyed before the Field base, so the
    // pointer is cleared while record still exists.
    ~FrenzyLevel() { gpm->levelConfig = nullptr; }
    MachineHandler& Level() const { return *Machine(0, 0); }
    // Finds the pattern by its table id, not its position, and returns its first machine. An
    // unknown id throws, so a wrong table fails the test loudly.
    MachineHandler& Effect(int pattern) const {
        for (const auto& p : effects->patterns)
            if (p->data->id == pattern) return *p->machines.at(0);
        throw std::runtime_error("no effect pattern");
    }
    // Bottle kinds fired while stepping `seconds`: the bottles that come into play then, not
    // those still flying from before.
    std::set<std::string> Fired(double seconds) {
        std::set<std::string> kinds;
        const auto inPlay = [this] {
            const std::vector<BottleHanlder*> bottles = Bottles();
            return std::set<const BottleHanlder*>(bottles.begin(), bottles.end());
        };
        // Bottles already in flight form the starting set and are not counted.
        std::set<const BottleHanlder*> before = inPlay();
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            tw.Step();
            std::set<const BottleHanlder*> now = inPlay();
            for (const BottleHanlder* b : now)
                if (!before.count(b)) kinds.insert(b->id);
            // Only the previous frame is kept, so a pooled bottle that left play and is launched
            // again counts as new.
            before = std::move(now);
        }
        return kinds;
    }

    ConfigLevelRecord record;
    GamePlayManager* gpm = nullptr;
    EffectContainer* effects = nullptr;
    ThrowEffect* registry = nullptr;
    FrenzyEffect* frenzy = nullptr;
};

// The level's shot count must stand still for the whole frenzy and grow again only after it.
TEST(FrenzyTest, AFrenzyPausesTheLevelFiresCatsOnlyAndResumesAtItsEnd) {
    FrenzyLevel f;
    ASSERT_EQ(f.frenzy->effectPattern, (std::vector<int>{3, 4}));
    const int levelShots = f.Level().shotCount;
    EXPECT_GT(levelShots, 0);
    f.registry->Throw(EffectID::Frenzy, 4);
    EXPECT_EQ(f.frenzy->currentPattern, 4);
    EXPECT_FALSE(f.Level().isRun);
    // 5 s of pattern 4, a 2 s hold, then the first pattern (3) to the end at 12 s.
    const auto kinds = f.Fired(4.9);
    EXPECT_EQ(kinds, (std::set<std::string>{"Game/Bottle/" +
                                            BottlePrefabName::GetBottle(BottleType::MeoXanh)}));
    EXPECT_GT(f.Effect(4).shotCount, 5);
    EXPECT_EQ(f.Level().shotCount, levelShots);
    // Now 7.2 s in: pattern 4 ended at 5 s, the hold at 7 s, and pattern 3 has just taken over.
    f.tw.StepSeconds(2.3);
    EXPECT_TRUE(f.Effect(3).isRun);
    EXPECT_FALSE(f.Effect(4).isRun);
    // A second frenzy bottle during the frenzy: no restart, only the next pattern.
    f.registry->Throw(EffectID::Frenzy, 3);
    EXPECT_EQ(f.frenzy->currentPattern, 3);
    // This reaches 12.2 s, just past the original end. Had the second throw restarted the frenzy,
    // it would still be running.
    f.tw.StepSeconds(5);
    EXPECT_EQ(f.frenzy->Duration(), 0);
    EXPECT_FALSE(f.Effect(3).isRun);
    EXPECT_TRUE(f.Level().isRun);
    f.tw.StepSeconds(1);
    EXPECT_GT(f.Level().shotCount, levelShots);
}

// The level is held by the frenzy and by the game's pause at once, so ending the pause must not
// release it. The 4 s pause does not count towards the 12 s: the final check comes after 2 + 2 + 3
// + 6 = 13 s of play.
TEST(FrenzyTest, APauseInsideAFrenzyResumesOnlyTheFrenzy) {
    FrenzyLevel f;
    f.registry->Throw(EffectID::Frenzy, 3);
    f.tw.StepSeconds(2);
    f.gpm->Pause(true);
    f.tw.StepSeconds(4);
    f.gpm->EndPause();
    f.tw.StepSeconds(2);
    EXPECT_FALSE(f.Level().isRun);
    EXPECT_TRUE(f.Effect(3).isRun);
    const int levelShots = f.Level().shotCount;
    f.tw.StepSeconds(3);
    EXPECT_EQ(f.Level().shotCount, levelShots);
    f.tw.StepSeconds(6);  // the frenzy's end resumes the level
    EXPECT_TRUE(f.Level().isRun);
}

TEST(FrenzyTest, TimeUpInsideAFrenzyStopsItAndResumesNothing) {
    FrenzyLevel f;
    f.registry->Throw(EffectID::Frenzy, 3);
    f.tw.StepSeconds(2);
    f.registry->Interup(EffectID::None);
    // The interrupt comes before the reset, so a resume caused by the frenzy's end is undone by
    // it.
    f.machines->ResetAllMachine();
    const int shots = f.Effect(3).shotCount + f.Level().shotCount;
    // Longer than the full 12 s, so a timer that survived the interrupt would have fired and
    // restarted a machine by now.
    f.tw.StepSeconds(15);
    EXPECT_EQ(f.Effect(3).shotCount + f.Level().shotCount, shots);
    EXPECT_FALSE(f.frenzy->IsRunning());
}

// The interrupted frenzy must give up its own hold on the level, or the single EndPause would not
// be enough to start the machines. A depth of 0 shows that pauses and resumes balance.
TEST(FrenzyTest, ABombInsideAFrenzyThenAContinueResumesTheLevel) {
    FrenzyLevel f;
    f.registry->Throw(EffectID::Frenzy, 3);
    f.tw.StepSeconds(2);
    // The bomb: effects interrupted, play paused; nothing fires under the result dialog.
    f.registry->Interup(EffectID::None);
    f.gpm->Pause(false);
    EXPECT_FALSE(f.Level().isRun);
    // The continue resumes play, and with it the level's machines.
    f.gpm->EndPause();
    EXPECT_TRUE(f.Level().isRun);
    EXPECT_EQ(f.machines->PauseDepth(), 0);
}

// Three ways to find no pattern: an index past the list, an empty list and an id of 9 that is in
// no table. Each leaves currentPattern at 4.
TEST(FrenzyTest, AnUnknownOrMissingPatternLeavesTheChoiceAsItWas) {
    FrenzyLevel f;
    f.frenzy->currentPattern = 4;
    f.frenzy->indexPattern = 7;  // past the end of the list
    f.registry->Throw(EffectID::Frenzy);
    EXPECT_EQ(f.frenzy->currentPattern, 4);
    // Ends the running frenzy, so the next throw starts a new one instead of adding to it.
    f.registry->Interup(EffectID::Frenzy);
    f.frenzy->effectPattern.clear();
    f.registry->Throw(EffectID::Frenzy, eUseful::Harmful);
    f.registry->Throw(EffectID::Frenzy, 9);
    EXPECT_EQ(f.frenzy->currentPattern, 4);
    EXPECT_EQ(f.frenzy->UseFull(), eUseful::Useful);  // a harmful throw is a useful frenzy
}

TEST(FrenzyTest, TheInitialMachineEffectRunsBesideTheLevel) {
    FrenzyLevel f;
    auto* init = dynamic_cast<FrenzyEffect*>(f.registry->GetEffect(EffectID::InitMachine));
    // A non-zero second argument becomes the only pattern in the list, unlike the 0 in
    // FrenzyLevel. The effect lasts 4 s, so it runs at the 2 s check and is over at the 5 s one.
    init->Init(4, 3);
    EXPECT_EQ(init->effectPattern, (std::vector<int>{3}));
    f.registry->Throw(EffectID::InitMachine);
    f.tw.StepSeconds(2);
    EXPECT_TRUE(f.Level().isRun);
    EXPECT_TRUE(f.Effect(3).isRun);
    EXPECT_EQ(ThrowEffect::DurationOf(EffectID::Frenzy), 0);  // no cat-only rule
    f.tw.StepSeconds(3);
    EXPECT_FALSE(f.Effect(3).isRun);
    EXPECT_TRUE(f.Level().isRun);
}

// The table's one machine names a dog as its bottle, so a bomb can only come from the limit.
TEST(FrenzyTest, PastTheDogLimitADogBottleComesOutAsABomb) {
    Field f;
    Field::Machines(
        "1\t0\t0\t0.5\t0.5\t0\t1\t2\t0\t800\t800\t0\t-15."
        "5\tfalse\tDog\tfalse\tfalse\tfalse\t\t0\t0\n");
    Field::Patterns("1\tDogs\t1\t0\n");
    f.machines->InitPatterns({{1}});
    f.machines->StartAllMachine();
    f.tw.StepSeconds(2.1);
    const std::string bomb = "Game/Bottle/" + BottlePrefabName::GetBottle(BottleType::Bomb);
    // Steps to the machine's next shot and returns the id of the bottle listed last, taken as the
    // newest. The wait has no limit of its own: it relies on a machine that keeps firing.
    auto fired = [&] {
        MachineHandler& m = *f.Machine(0, 0);
        const int before = m.shotCount;
        while (m.shotCount == before)
            f.tw.Step();
        BottleHanlder* last = nullptr;
        for (BottleHanlder* b : f.Bottles())
            last = b;
        return last ? last->id : std::string();
    };
    DogHandler::maxDog = 2;
    DogHandler::dogList.clear();
    EXPECT_NE(fired(), bomb);
    auto& dogA = engine::GameObject::Create("DogA").AddComponent<DogHandler>();
    DogHandler::dogList.emplace_back(&dogA);
    EXPECT_NE(fired(), bomb);  // one dog of two
    auto& dogB = engine::GameObject::Create("DogB").AddComponent<DogHandler>();
    // Two dogs now meet the limit of 2, so reaching it is enough; it need not be exceeded.
    DogHandler::dogList.emplace_back(&dogB);
    EXPECT_EQ(fired(), bomb);
    DogHandler::maxDog = 0;
    DogHandler::dogList.clear();
    EXPECT_EQ(fired(), bomb);  // a limit of 0 makes every dog a bomb
    // The limit is static, so it is put back to 1 for tests that run later.
    DogHandler::maxDog = 1;
}

}  // namespace
}  // namespace machines_test
