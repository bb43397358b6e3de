// The grid path finder: A* over a walkable rectangle, answered in a later frame on the main
// thread, and never answering once it is gone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/ai/GridPathFinder.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Gives each test its own world and one finder in it. The world owns the finder through its game
// object and the fixture keeps just a plain pointer, so a test that destroys the object must not
// use finder afterwards.
class GridPathFinderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Ten by six cells of one unit, cell (c, r) spanning [c, c + 1] x [r, r + 1].
        finder = &tw.world().CreateGameObject("Grid").AddComponent<GridPathFinder>();
        finder->minX = 0;
        finder->maxX = 10;
        finder->minY = 0;
        finder->maxY = 6;
        finder->cellSize = 1;
        // Runs after the bounds are set, so whatever the component does in its first frame already
        // sees the finished rectangle.
        tw.Step();
    }

    // Checks that a path is walkable step by step: from the start, one cell at a time, never
    // through a blocked cell nor across a blocked corner.
    void ExpectWalkable(const Vector3& from, const GridPathFinder::Path& path) const {
        // Starts from the exact start position, so the first point is also held to one cell's
        // distance. The start cell itself is not checked for being blocked, which is what lets the
        // case that begins in a blocked cell pass.
        Vector3 at = from;
        for (const Vector3& p : path) {
            // A point on the far edge belongs to the last cell: x = 10 floors to 10 and is brought
            // back to column 9, as y = 6 is brought back to row 5.
            const int c = std::min(9, static_cast<int>(std::floor(p.x)));
            const int r = std::min(5, static_cast<int>(std::floor(p.y)));
            const int c0 = std::min(9, static_cast<int>(std::floor(at.x)));
            const int r0 = std::min(5, static_cast<int>(std::floor(at.y)));
            EXPECT_FALSE(finder->IsBlocked(c, r)) << "through (" << c << ", " << r << ")";
            // A difference of zero both ways is accepted too, as when the target lies in the
            // start's own cell.
            EXPECT_LE(std::abs(c - c0), 1);
            EXPECT_LE(std::abs(r - r0), 1);
            // On a diagonal step both cells beside it must be free: going from (4, 4) to (5, 5)
            // needs (5, 4) and (4, 5) open.
            if (c != c0 && r != r0) {
                EXPECT_FALSE(finder->IsBlocked(c, r0))
                    << "corner cut at (" << c << ", " << r0 << ")";
                EXPECT_FALSE(finder->IsBlocked(c0, r))
                    << "corner cut at (" << c0 << ", " << r << ")";
            }
            at = p;
        }
    }

    TestWorld tw;
    GridPathFinder* finder = nullptr;
};

// One row of the table below. The number of points leaves out the start cell and includes the
// target, so going from column 0 to column 4 along one row gives 4. Zero stands for a refusal,
// which returns an empty path.
struct PathCase {
    std::string name;
    std::vector<std::pair<int, int>> blocked;
    Vector3 from;
    Vector3 to;
    int points;         // -1: any non-empty path
    std::string warns;  // empty: no warning
};

TEST_F(GridPathFinderTest, FindsWalkablePathsAndRefusesWhatCannotBeWalked) {
    std::vector<std::pair<int, int>> wallWithGap, fullWall;
    for (int r = 0; r < 6; ++r) {
        fullWall.push_back({5, r});
        // Row 5 stays open, which leaves (5, 5) as the one way past column 5.
        if (r != 5) wallWithGap.push_back({5, r});
    }
    const std::vector<PathCase> cases = {
        {"straight", {}, {0.5f, 0.5f, 0}, {4.2f, 0.7f, 0}, 4, ""},
        {"same cell", {}, {0.2f, 0.2f, 0}, {0.8f, 0.9f, 0}, 1, ""},
        {"corners of the rectangle", {}, {0, 0, 0}, {10, 6, 0}, -1, ""},
        {"around a wall through its gap", wallWithGap, {1.5f, 0.5f, 0}, {8.5f, 0.5f, 0}, -1, ""},
        {"from a blocked cell", {{0, 0}}, {0.5f, 0.5f, 0}, {3.5f, 0.5f, 0}, 3, ""},
        {"no way through", fullWall, {1.5f, 0.5f, 0}, {8.5f, 0.5f, 0}, 0, "no path"},
        {"target blocked", {{4, 0}}, {0.5f, 0.5f, 0}, {4.5f, 0.5f, 0}, 0, "blocked cell"},
        {"start outside", {}, {-1, 0.5f, 0}, {4.5f, 0.5f, 0}, 0, "outside the walkable area"},
        {"target outside", {}, {0.5f, 0.5f, 0}, {4.5f, 6.5f, 0}, 0, "outside the walkable area"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one world and one finder, so both the log and the blocked cells are
        // emptied first; otherwise an earlier case's warning or wall would decide this one.
        tw.log().Clear();
        finder->ClearBlocked();
        for (const auto& [col, row] : c.blocked)
            finder->SetBlocked(col, row, true);
        const GridPathFinder::Path path = finder->FindPath(c.from, c.to);
        if (c.points >= 0)
            EXPECT_EQ(static_cast<int>(path.size()), c.points);
        else
            EXPECT_FALSE(path.empty());
        if (!path.empty()) {
            // The path ends on the exact target, not on the centre of its cell, so (4.2, 0.7)
            // comes back unchanged.
            EXPECT_EQ(path.back(), (Vector3{c.to.x, c.to.y, 0}));
            ExpectWalkable(c.from, path);
        }
        // A path that was found must log no warning at all, while a refusal has to say why.
        if (c.warns.empty())
            EXPECT_TRUE(tw.log().Messages(LogLevel::Warning).empty());
        else
            EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, c.warns));
    }
}

// The count of 12 follows from the ban on cutting corners: five cells up column 4 to row 5, then
// (5, 5) and (6, 5), then five cells down column 6 to row 0. A diagonal from (4, 4) to (5, 5)
// would be shorter, but it brushes the blocked (5, 4).
TEST_F(GridPathFinderTest, TheShortestWayAroundAWallGoesThroughItsGap) {
    for (int r = 0; r < 5; ++r)
        finder->SetBlocked(5, r, true);
    const GridPathFinder::Path path = finder->FindPath({4.5f, 0.5f, 0}, {6.5f, 0.5f, 0});
    // Stops the test here on an empty path, because front() below needs at least one point.
    ASSERT_FALSE(path.empty());
    // Up the left side, over the gap at (5, 5), down the right side: no detour.
    EXPECT_EQ(path.size(), 12u);
    bool crossedGap = false;
    for (const Vector3& p : path)
        crossedGap |= (p == Vector3{5.5f, 5.5f, 0});
    EXPECT_TRUE(crossedGap);
    EXPECT_EQ(path.front(), (Vector3{4.5f, 1.5f, 0}));
}

// Follows four requests over three frames: 0 and 1 are answered in the first, 2 in the second, and
// 9, asked from inside an answer, in the third.
TEST_F(GridPathFinderTest, AnswersComeInALaterFrameOnTheMainThreadAFewPerFrame) {
    finder->requestsPerFrame = 2;
    struct Answer {
        int id;
        long long frame;
        std::thread::id thread;
        std::size_t points;
    };
    std::vector<Answer> answers;
    const auto ask = [&](int id) {
        // The id is captured by value because the callback runs in a later frame, when the
        // parameter of ask no longer exists.
        finder->RequestPath({0.5f, 0.5f, 0}, {3.5f, 0.5f, 0}, [&answers, id](const auto& path) {
            answers.push_back({id, Time::frameCount(), std::this_thread::get_id(), path.size()});
        });
    };
    for (int id = 0; id < 3; ++id)
        ask(id);
    const long long asked = Time::frameCount();
    // Asking must not call back on the spot, even for a path this short.
    EXPECT_TRUE(answers.empty());
    tw.Step();
    // The budget of two is used up, so request 2 is still waiting.
    ASSERT_EQ(answers.size(), 2u);
    // One asked from inside an answer waits for the next frame, though the budget has room.
    finder->requestsPerFrame = 5;
    // This answer records nothing itself and just asks for 9. The next frame therefore handles two
    // requests but adds one entry, that of request 2.
    finder->RequestPath({0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, [&](const auto&) { ask(9); });
    tw.Step();
    ASSERT_EQ(answers.size(), 3u);
    tw.Step();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(finder->pendingRequests(), 0u);
    const std::vector<int> order = {answers[0].id, answers[1].id, answers[2].id, answers[3].id};
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 9}));
    EXPECT_EQ(answers[0].frame, asked + 1);
    EXPECT_EQ(answers[2].frame, asked + 2);
    EXPECT_EQ(answers[3].frame, asked + 3);
    for (const Answer& a : answers) {
        EXPECT_EQ(a.thread, std::this_thread::get_id());
        // Columns 1, 2 and 3, the start cell left out.
        EXPECT_EQ(a.points, 3u);
    }
}

// Covers both ways a finder can go with requests still waiting: between frames, and in the middle
// of handing out its answers.
TEST_F(GridPathFinderTest, AFinderThatIsGoneAnswersNothing) {
    int answered = 0;
    const auto count = [&](const auto&) { ++answered; };
    for (int i = 0; i < 3; ++i)
        finder->RequestPath({0.5f, 0.5f, 0}, {3.5f, 0.5f, 0}, count);
    // No frame has passed since the three requests, so none has been answered and the log must
    // report three dropped.
    tw.world().DestroyImmediate(finder->gameObject());
    tw.Step(3);
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "3 path requests dropped"));

    // Destroyed outright from inside an answer: the rest of that frame's batch is dropped.
    auto* second = &tw.world().CreateGameObject("Grid2").AddComponent<GridPathFinder>();
    tw.Step();
    // The finder is destroyed while its own callback is running, so it must not touch its members
    // or the rest of its queue once the callback returns.
    second->RequestPath({0, 0, 0}, {1, 1, 0}, [&](const auto&) {
        ++answered;
        tw.world().DestroyImmediate(second->gameObject());
    });
    for (int i = 0; i < 2; ++i)
        second->RequestPath({0, 0, 0}, {1, 1, 0}, count);
    tw.Step(3);
    // The first answer counts one. Had the two requests behind it been answered as well, this
    // would be 3.
    EXPECT_EQ(answered, 1);
}

}  // namespace
