// Lose rules, continues, double score and the score events.
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "play/PlayField.h"

namespace playtest {
namespace {

using engine::Time;

// The events a row of the lose table can play, in the order given; RulesTest::Act turns each into
// its call on the rules.
enum class Act { Bomb, MinusBomb, Skip, Catch };

// One row of the lose table: the starting state, the acts, and what must hold after them. Level 1
// is played against the clock, level 3 with three lives. With ends at 0, wait is not compared.
struct LoseCase {
    const char* name;
    int level;
    int shields;
    std::vector<Act> acts;
    int ends;  // end events raised
    float wait;
    int shieldsAfter;
    bool running;
};

class RulesTest : public PlayFixture {
  protected:
    // Inside the class this method's name hides the enum, so the parameter type has to be written
    // with its namespace.
    void Act(::playtest::Act a) {
        switch (a) {
            case Act::Bomb:
                rules().Bomb();
                break;
            case Act::MinusBomb:
                rules().MinusBomb();
                break;
            case Act::Skip:
                rules().AddSkipBottleCount({100, 100, 0});
                break;
            case Act::Catch:
                rules().SmallCatIsCatchedByDog();
                break;
        }
    }
    // Restarts the count and listens for end events. The last* fields keep their old values, so
    // they mean something only once ends is above 0.
    void Bind() {
        ends = 0;
        rules().onEndGame.Bind([this](bool win, int numLose, float wait) {
            ++ends;
            lastWin = win;
            lastNumLose = numLose;
            lastWait = wait;
        });
    }
    int ends = 0;
    bool lastWin = true;
    int lastNumLose = 0;
    float lastWait = 0;
};

TEST_F(RulesTest, LoseRules) {
    using enum ::playtest::Act;
    // Each shield absorbs one bomb: with 2 shields a bomb leaves 1 and play goes on, with 0 it
    // ends the level after a wait of 2 s. Running out of lives waits 1 s instead. Acts after the
    // end must raise no second event.
    const std::vector<LoseCase> cases = {
        {"bomb, 2 shields", 1, 2, {Bomb}, 0, 0, 1, true},
        {"bomb, 1 shield", 1, 1, {Bomb}, 0, 0, 0, true},
        {"bomb, no shield", 1, 0, {Bomb}, 1, 2.0f, 0, false},
        {"two bombs end the level once", 1, 0, {Bomb, Bomb}, 1, 2.0f, 0, false},
        {"a minus-bomb does not disarm a later bomb", 1, 0, {MinusBomb, Bomb}, 1, 2.0f, 0, false},
        {"minus-bombs alone go on", 1, 0, {MinusBomb, MinusBomb}, 0, 0, 0, true},
        {"a caught cat costs nothing in a time level", 1, 0, {Catch, Catch, Catch}, 0, 0, 0, true},
        {"two skips of three lives", 3, 0, {Skip, Skip}, 0, 0, 0, true},
        {"the third skip loses", 3, 0, {Skip, Skip, Skip}, 1, 1.0f, 0, false},
        {"a fourth skip changes nothing", 3, 0, {Skip, Skip, Skip, Skip}, 1, 1.0f, 0, false},
        {"caught cats cost lives", 3, 0, {Catch, Skip, Catch}, 1, 1.0f, 0, false},
    };
    // All rows share one fixture, so each starts its level anew and binds again to count from 0.
    for (const LoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.level);
        Bind();
        gpm->SetBombShield(c.shields);
        // Neither stopped nor normal speed, so a rule that set the scale to 0 or 1 would show up
        // below.
        Time::SetTimeScale(0.5f);
        for (const auto a : c.acts)
            Act(a);
        EXPECT_EQ(ends, c.ends);
        if (c.ends > 0) {
            EXPECT_FALSE(lastWin);
            EXPECT_EQ(lastNumLose, 1);
            EXPECT_EQ(lastWait, c.wait);
        }
        EXPECT_EQ(gpm->BombShield(), c.shieldsAfter);
        EXPECT_EQ(gpm->isRun, c.running);
        EXPECT_EQ(Time::timeScale(), 0.5f);  // a lose rule leaves the time scale as it is
        // Back to normal, so the half speed does not leak into the next row's level start.
        Time::SetTimeScale(1);
    }
}

// The same three skips that lose in the table above win here, because the 150 points were scored
// first. A win reports 0 losses but keeps the 1 s wait.
TEST_F(RulesTest, ALivesLevelIsWonWhenItsLivesRunOutWithItsTargetMet) {
    Play(3);
    Bind();
    ScoreManager::Instance().AddScore(150, 1);
    for (int i = 0; i < 3; ++i)
        rules().AddSkipBottleCount({});
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(lastWin);
    EXPECT_EQ(lastNumLose, 0);
    EXPECT_EQ(lastWait, 1.0f);
    EXPECT_FALSE(gpm->isRun);
    EXPECT_TRUE(rules().LevelWon());
}

// A continue after a bomb gives no extra time: the limit is still 60. It clears bombLose, and the
// second bomb then reports loss number 2.
TEST_F(RulesTest, AContinueAfterABombResumesPlay) {
    Play(1);
    Bind();
    rules().Bomb();
    ASSERT_TRUE(rules().bombLose);
    rules().ContinueGame(std::nullopt);
    EXPECT_TRUE(gpm->isRun);
    EXPECT_FALSE(rules().bombLose);
    EXPECT_EQ(rules().finishTime, 60);
    rules().Bomb();  // the next bomb counts again
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(lastNumLose, 2);
}

// The limit of 60 grows by 15, and the listener receives the new total of 75, not the amount
// added.
TEST_F(RulesTest, AContinueInATimeLevelAddsFifteenSeconds) {
    Play(1);
    float limit = 0;
    rules().updateFinishTimeEvent.Bind([&](float t) { limit = t; });
    gpm->Pause(false);
    rules().ContinueGame(std::nullopt);
    EXPECT_EQ(limit, 75);
    EXPECT_TRUE(gpm->isRun);
    EXPECT_EQ(gpm->countPlayAgain, 1);
}

TEST_F(RulesTest, AContinueInALivesLevelLetsPlayGoOn) {
    Play(3);
    Bind();
    // Starts at a value no life count can have, so a missing update would be noticed.
    int lives = -1;
    rules().liveUpdate.Bind([&](int l) { lives = l; });
    for (int i = 0; i < 3; ++i)
        rules().AddSkipBottleCount({});
    ASSERT_EQ(ends, 1);
    rules().ContinueGame(std::nullopt);
    EXPECT_TRUE(gpm->isRun);
    EXPECT_EQ(lives, 1);
    EXPECT_EQ(gpm->amountPlayAgain, 2);
    // A few frames pass to show that the lives used up before the continue do not end the level
    // again. The one life given back is then lost by a single skip.
    tw.Step(5, kDt);
    EXPECT_EQ(ends, 1);  // play goes on
    rules().AddSkipBottleCount({});
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(lastNumLose, 2);
}

// Only a kind the level asks for counts: the first bottle brings its mission to 4, while the
// second kind has no entry and adds none.
TEST_F(RulesTest, MissionsCountDownAndTheClockBottlesMoveTheLimit) {
    Play(1);
    rules().AddItem(BottleType::MeoXanh, 1);
    rules().AddItem(BottleType::MeoCu, 1);
    ASSERT_EQ(rules().itemRequirePass.size(), 1u);
    EXPECT_EQ(rules().itemRequirePass[0].amount, 4);
    // +15 s at 3 s left re-arms both warnings; +8 s keeps them.
    rules().finishTime = 4;
    tw.StepSeconds(1.2, kDt);
    EXPECT_TRUE(rules().playSound5s);
    // The limit goes 4 + 8 = 12, then + 15 = 27, then - 5 = 22. Only the 15 s step clears the
    // warning flags, so they can sound again.
    rules().AddGameFisnishTime(8, false);
    EXPECT_TRUE(rules().playSound5s);
    rules().AddGameFisnishTime(15, false);
    EXPECT_FALSE(rules().playSound5s);
    EXPECT_FALSE(rules().playSound10s);
    EXPECT_EQ(rules().finishTime, 27);
    rules().AddGameFisnishTime(-5, false);
    EXPECT_EQ(rules().finishTime, 22);
}

// While the flag for the next bottle is set, one score counts singly and uses the flag up: 10
// gives 20 without it and 10 with it. Losses are not doubled, so the total is 20 + 10 - 10 = 20.
TEST_F(RulesTest, DoubleScore) {
    Play(1);
    auto& score = ScoreManager::Instance();
    gpm->Multi_Score(5);
    PlayField::SetStarNextBottle(false);
    EXPECT_EQ(score.AddScore(10, 1), 20);
    PlayField::SetStarNextBottle(true);
    EXPECT_EQ(score.AddScore(10, 1), 10);
    EXPECT_FALSE(PlayField::StarNextBottle());
    EXPECT_EQ(score.AddScore(-10, 1), -10);
    EXPECT_EQ(score.Score(), 20);
    // A second star 3 s in restarts the full period.
    tw.StepSeconds(3, kDt);
    // The first period would end at 5 s, the restarted one at 8 s. The checks at 7.9 s and 8.1 s
    // tell the two apart.
    gpm->Multi_Score(5);
    tw.StepSeconds(4.9, kDt);
    EXPECT_TRUE(gpm->isXScore());
    tw.StepSeconds(0.2, kDt);
    EXPECT_FALSE(gpm->isXScore());
    // The period's end sets the flag again, so the next 10 points count singly.
    EXPECT_TRUE(PlayField::StarNextBottle());
    EXPECT_EQ(score.AddScore(10, 1), 10);
    // A paused game takes no points, and AddScore reports 0 for them.
    gpm->Pause(true);
    EXPECT_EQ(score.AddScore(10, 1), 0);
}

// The listener gets totals: 25, then 15 after the loss of 10, then 18 with the combo's 3. A combo
// of 2 pays nothing and raises no event, hence three entries for four calls.
TEST_F(RulesTest, ScoreEventsReachTheirListenersAndDieWithThem) {
    Play(1);
    auto& score = ScoreManager::Instance();
    auto& listener = engine::GameObject::Create("Label");
    std::vector<int> seen;
    score.changeScoreEvent.Add(listener, [&](int s) { seen.push_back(s); });
    score.AddScore(25, 1);
    score.MinusScore();  // the HUD and the boss bar hear of it
    score.UpdateCombo(2, {});
    score.UpdateCombo(3, {});
    EXPECT_EQ(seen, (std::vector<int>{25, 15, 18}));
    EXPECT_EQ(score.bonusForCombo, 3);
    // The subscription is tied to the object, so destroying it must be enough to silence the
    // callback.
    tw.world().DestroyImmediate(listener);
    score.AddScore(1, 1);
    EXPECT_EQ(seen.size(), 3u);
    // A new level starts at 0.
    gpm->Init();
    EXPECT_EQ(score.Score(), 0);
    EXPECT_EQ(score.bonusForCombo, 0);
}

TEST_F(RulesTest, TheScoreBonusWaitCountsGameTimeAndChangesNothing) {
    Play(1);
    auto& score = ScoreManager::Instance();
    score.AddScore(10, 1);
    Time::SetTimeScale(0.5f);
    // At half speed a wait of 1 s of game time takes 2 s of clock time, so it still runs at 1.9 s
    // and is over at 2.1 s.
    const engine::RoutineHandle wait = gpm->StartRoutine(ScoreManager::WaitScoreBonus(1));
    tw.StepSeconds(1.9, kDt);
    EXPECT_TRUE(wait.IsRunning());
    tw.StepSeconds(0.2, kDt);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(score.Score(), 10);
}

}  // namespace
}  // namespace playtest
