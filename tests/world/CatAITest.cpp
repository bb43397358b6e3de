// The wandering cat: where it starts, how it walks a path, which way it faces, and when it
// asks the path finder for a new walk.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Utils.h"
#include "engine/ai/GridPathFinder.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/testing/TestWorld.h"
#include "world/animals/CatAI.h"

namespace {

using engine::Vector3;

// Drives wandering cats frame by frame in a bare world and checks their position, path, turn and
// IsMove flag. The fixture sets up a GridPathFinder before any cat is made. A cat's request waits
// in the finder until the next step, which fills movePath; the cat then walks that path off until
// it is empty. Requests are counted by the warning they log, so the counts add up over a whole
// test.
constexpr double kDt = 1.0 / 60.0;

class CatAITest : public ::testing::Test {
  protected:
    void SetUp() override {
        finder = &tw.world().CreateGameObject("Grid").AddComponent<engine::GridPathFinder>();
        finder->minX = -4;
        finder->maxX = 4;
        finder->minY = -2;
        finder->maxY = 1;
    }

    // Seeds the shared random source before the cat's first frame, so the same seed gives the same
    // start point. The controller declares IsMove because the tests read that flag back through
    // the cat's animator.
    CatAI& MakeCat(unsigned seed = 3) {
        Utils::rand().Seed(seed);
        auto& go = tw.world().CreateGameObject("Cat");
        auto controller = std::make_shared<engine::AnimatorController>("WanderingCat");
        controller->AddParameter("IsMove", engine::AnimatorParameterType::Bool);
        controller->AddState("Idle");
        go.AddComponent<engine::Animator>().SetController(controller);
        CatAI& cat = go.AddComponent<CatAI>();
        cat.speed = 2;
        tw.Step(1, kDt);  // Start
        return cat;
    }

    bool InRectangle(const Vector3& p) const {
        return p.x >= finder->minX && p.x <= finder->maxX && p.y >= finder->minY &&
               p.y <= finder->maxY && p.z == 0;
    }
    static bool IsMove(const CatAI& cat) { return cat.animator->GetBool("IsMove"); }
    static float TurnY(const CatAI& cat) { return cat.transform().eulerAngles().y; }
    int Asked() { return tw.log().Count(engine::LogLevel::Warning, "ABCLAJSW"); }

    engine::TestWorld tw;
    engine::GridPathFinder* finder = nullptr;
};

TEST_F(CatAITest, StartsAtARepeatableRandomPointOfTheWalkableRectangle) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        CatAI& cat = MakeCat(seed);
        const Vector3 start = cat.Position();
        EXPECT_TRUE(InRectangle(start));
        EXPECT_TRUE(cat.movePath.empty());
        EXPECT_FALSE(cat.isMoving);
        EXPECT_EQ(cat.animator.get(), cat.GetComponent<engine::Animator>());
        CatAI& again = MakeCat(seed);
        EXPECT_EQ(again.Position(), start);
    }
}

TEST_F(CatAITest, WalksItsPathWithIsMoveOnThenStops) {
    CatAI& cat = MakeCat();
    cat.SetPosition({0, 0, 0});
    // The path is replaced after the cat was put at the origin, so the walk has a known length
    // whatever start point the seed gave.
    cat.SetPath({{1, 0, 0}, {1, -1, 0}});
    tw.Step(1, kDt);
    EXPECT_TRUE(cat.isMoving);
    EXPECT_TRUE(IsMove(cat));
    Vector3 last = cat.Position();
    // Starts at 1 because the step above already walked; the limit of 600 ends the loop if the
    // path never empties.
    int frames = 1;
    while (!cat.movePath.empty() && frames < 600) {
        tw.Step(1, kDt);
        ++frames;
        // Never faster than its speed.
        EXPECT_LE(Vector3::Distance(last, cat.Position()), cat.speed * kDt + 1e-4);
        last = cat.Position();
    }
    ASSERT_TRUE(cat.movePath.empty());
    // Two units at two units a second, each point taken 0.15 short.
    EXPECT_NEAR(frames * kDt, 0.85, 2 * kDt);
    EXPECT_LT(Vector3::Distance(cat.Position(), {1, -1, 0}), 0.15f);
    EXPECT_TRUE(cat.isMoving);  // the frame that emptied the path still walked
    tw.Step(1, kDt);
    EXPECT_FALSE(cat.isMoving);
    EXPECT_FALSE(IsMove(cat));
}

TEST_F(CatAITest, FacesTheWayItMoves) {
    CatAI& cat = MakeCat();
    struct Case {
        const char* name;
        Vector3 to;
        float turnY;
    };
    cat.SetPosition({0, 0, 0});
    // The order matters: each case moves on from where the one before ended, and a move with no
    // change in x keeps the turn it finds.
    const std::vector<Case> cases = {
        {"to the right: half a turn", {1, 0, 0}, 180},
        {"straight down: as it was", {1, -1, 0}, 180},
        {"to the left: no turn", {0.5f, -1, 0}, 0},
        {"straight up: as it was", {0.5f, 0, 0}, 0},
        {"to the right again", {0.6f, 0, 0}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cat.SetPosition(c.to);
        EXPECT_EQ(cat.Position(), c.to);
        // The remainder brings the difference into -180..180, so angles just under 360 and just
        // over 0 both count as no turn.
        EXPECT_NEAR(std::remainder(TurnY(cat) - c.turnY, 360.0f), 0, 0.01);
    }
    cat.Flip(true);
    EXPECT_NEAR(std::remainder(TurnY(cat), 360.0f), 0, 0.01);
}

TEST_F(CatAITest, F5AsksTheFinderAndTheCatWalksTheAnswer) {
    CatAI& cat = MakeCat();
    engine::InputSystem::Current().InjectKeyDown(engine::KeyCode::F5);
    tw.Step(1, kDt);
    engine::InputSystem::Current().InjectKeyUp(engine::KeyCode::F5);
    EXPECT_EQ(Asked(), 1);
    // The request is only queued in this frame; the answer comes with the next step, which is why
    // the path is still empty here.
    EXPECT_EQ(finder->pendingRequests(), 1u);
    EXPECT_TRUE(cat.movePath.empty());
    tw.Step(1, kDt);
    ASSERT_FALSE(cat.movePath.empty());
    const Vector3 target = cat.movePath.back();
    EXPECT_TRUE(InRectangle(target));
    // 600 frames are ten seconds. The rectangle's diagonal is about 8.5 units, some 4.3 s in a
    // straight line at speed 2, so the walk ends before a random request is due.
    ASSERT_TRUE(tw.StepUntil([&] { return !cat.isMoving && cat.movePath.empty(); }, 600, kDt));
    EXPECT_LT(Vector3::Distance(cat.Position(), target), 0.15f);
    EXPECT_EQ(Asked(), 1);
}

TEST_F(CatAITest, RandomMoveAsksEveryTenToFourteenWholeSecondsOnlyWhenIdle) {
    CatAI& cat = MakeCat();
    cat.speed = 0;  // an answered path is kept but never walked off
    const auto start = engine::Time::timeAsDouble();
    ASSERT_TRUE(tw.StepUntil([&] { return Asked() == 1; }, 20 * 60, kDt));
    const double waited = engine::Time::timeAsDouble() - start;
    EXPECT_GE(waited, 10 - kDt);
    EXPECT_LE(waited, 14 + 2 * kDt);
    // A wait of 12.02 s passes and one of 12.5 s fails: the delay must be a whole number of
    // seconds, give or take two frames.
    EXPECT_NEAR(waited, std::round(waited), 2 * kDt);
    // The answer arrives; the cat is moving (at no speed) when the next firing comes.
    tw.Step(2, kDt);
    ASSERT_TRUE(cat.isMoving);
    const std::vector<Vector3> path = cat.movePath;
    // With waits of at most 14 s, 30 s hold at least two firings, and both must pass without a
    // request.
    tw.StepSeconds(30, kDt);
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(finder->pendingRequests(), 0u);
    EXPECT_EQ(cat.movePath, path);
    // Idle again, it asks at the next firing.
    cat.movePath.clear();
    // Longer than the longest wait, so a firing is certain to fall inside it.
    tw.StepSeconds(15, kDt);
    EXPECT_EQ(Asked(), 2);
}

TEST_F(CatAITest, WithoutAFinderOrAfterTheCatIsGoneNothingBreaks) {
    CatAI& cat = MakeCat();
    cat.MoveAround();
    // The cat goes while its request is still queued, so the finder has to drop the answer yet
    // still clear the request.
    tw.world().DestroyImmediate(cat.gameObject());
    tw.Step(2, kDt);  // the answer finds no cat
    EXPECT_EQ(finder->pendingRequests(), 0u);

    // The fixture's finder pointer is dead from here on, so InRectangle() and the finder must not
    // be used below.
    tw.world().DestroyImmediate(finder->gameObject());
    CatAI& alone = MakeCat();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "no GridPathFinder"));
    engine::InputSystem::Current().InjectKeyDown(engine::KeyCode::F5);
    tw.Step(2, kDt);
    // One from MoveAround() and one from F5: a request is logged even with no finder to take it.
    // The key stays down for two frames but counts once.
    EXPECT_EQ(Asked(), 2);
    EXPECT_TRUE(alone.movePath.empty());
    EXPECT_FALSE(alone.isMoving);
    EXPECT_FALSE(tw.log().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
