// Every lesson ends, whatever the new player's finger does: strokes edge to edge from the first
// frame with presses of the energy button, a player who waits for each sentence and cuts only
// the held bottles, and one who leaves the screen alone for 20 s before stroking. All touches go
// through the window's input queue. Which bottles fly, and where they stand when a batch
// freezes, depend on the seed, so each lesson is played with several.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/TouchScript.h"
#include "engine/testing/ScriptedFinger.h"
#include "engine/time/Time.h"
#include "tests/ui/LessonFixture.h"

namespace {

using engine::Vector2;

enum class Finger { Strokes, Patient, LateStrokes };

struct Case {
    int level;
    int seed;
    Finger finger;
};

constexpr double kPlaySeconds = 90;
constexpr double kStrokeEvery = 0.35;
constexpr double kEnergyEvery = 1.7;
const Vector2 kEnergyButton{140, 60};

// Strokes across the whole screen, left and right in turn, at heights that walk the play
// field up and down; a press of the energy button between strokes every 1.7 s.
std::string Strokes(double from, double to) {
    constexpr int kMoves = 17;  // a move a frame: 540 px in under 0.3 s
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(4);
    double y = 180, dy = 37, nextPress = from;
    for (int k = 0; from + k * kStrokeEvery < to; ++k) {
        const double t = from + k * kStrokeEvery;
        const bool rightward = k % 2 == 0;
        for (int i = 0; i <= kMoves; ++i) {
            const double x = 540.0 * (rightward ? i : kMoves - i) / kMoves;
            out << t + i / 60.0 << " 0 " << (i == 0 ? "down " : "move ") << x << ' ' << y + i * 1.5
                << '\n';
        }
        out << t + (kMoves + 0.5) / 60.0 << " 0 up " << (rightward ? 540 : 0) << ' '
            << y + kMoves * 1.5 << '\n';
        if (t + kStrokeEvery > nextPress) {
            out << t + 0.305 << " 0 down " << kEnergyButton.x << ' ' << kEnergyButton.y << '\n';
            out << t + 0.325 << " 0 up " << kEnergyButton.x << ' ' << kEnergyButton.y << '\n';
            nextPress += kEnergyEvery;
        }
        y += dy;
        if (y > 860 || y < 180) {
            dy = -dy;
            y += 2 * dy;
        }
    }
    return out.str();
}

class LessonFingers : public uitest::LessonFixture, public ::testing::WithParamInterface<Case> {
  protected:
    static void Seed(int seed) {
        const auto s = static_cast<std::uint64_t>(seed);
        engine::RandomGenerator::SeedProcess(s);
        Utils::rand().Seed(s);
        RandomHelper::rand().Seed(s + 1);
    }
    static double Now() { return engine::Time::clock().Seconds(); }

    // The patient player: taps when invited, cuts the held bottles in one stroke once they
    // have waited a second, presses the energy button when the hand points at it.
    void PatientTurn(engine::ScriptedFinger& finger) {
        if (TapCatcherOn()) {
            finger.TapOn(Object("TutorialCanvas/TapCatcher"));
        } else if (WaitsForCut()) {
            tw.StepSeconds(1.0, kDt);
            if (WaitsForCut()) finger.Swipe(PathThroughHeldBottles());
        } else if (Driver().CanUseEnergy() && Driver().HasLevel() && HandPointsAtTap()) {
            finger.TapOn(Play().uiContainer->energy->gameObject());
        } else {
            tw.Step(1, kDt);
        }
    }
    std::vector<Vector2> PathThroughHeldBottles() const {
        std::vector<engine::Vector3> at;
        for (const auto& b : Play().curBottle)
            if (b) at.push_back(b->transform().position());
        std::sort(at.begin(), at.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        std::vector<Vector2> path;
        if (at.empty()) return path;
        path.push_back(Screen(at.front() + engine::Vector3(-0.8f, 0, 0)));
        for (const auto& p : at)
            path.push_back(Screen(p));
        path.push_back(Screen(at.back() + engine::Vector3(0.8f, 0, 0)));
        return path;
    }
};

TEST_P(LessonFingers, TheLessonEndsAndIsMarked) {
    const Case c = GetParam();
    Seed(c.seed);
    ToMainMenu();
    PlayLevel(c.level);
    ASSERT_TRUE(Driver().isTrue) << "no lesson at level " << c.level;

    const double start = Now();
    std::optional<engine::TouchScript> script;
    if (c.finger != Finger::Patient) {
        const double from = start + (c.finger == Finger::LateStrokes ? 20 : 0);
        auto parsed = engine::TouchScript::Parse(Strokes(from, start + kPlaySeconds));
        ASSERT_TRUE(parsed.script) << parsed.error;
        script = std::move(parsed.script);
    }
    engine::ScriptedFinger finger(tw);
    std::string last;
    while (Driver().isTrue && Now() - start < kPlaySeconds) {
        const std::string text = PanelText();
        if (!text.empty() && text != last) shown.push_back(text);
        last = text;
        if (script) {
            script->Feed(Now(), tw.world());
            tw.Step(1, 1.0 / 60);
        } else {
            PatientTurn(finger);
        }
    }
    EXPECT_FALSE(Driver().isTrue) << "the lesson still waits after " << Now() - start << " s";
    EXPECT_TRUE(Tutorial::LessonDone(c.level)) << "the lesson's mark was not saved";
    EXPECT_EQ(shown, Expected(c.level)) << "the lesson skipped or repeated a sentence";
    EXPECT_FALSE(Play().isTutorial);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The strokes find the most stalls, so they get the most seeds (seed 6 froze a level-1 batch
// that no level stroke could cut whole); the whole table stays well under a minute unsanitized.
std::vector<Case> Cases() {
    struct Style {
        Finger finger;
        int seeds;
    };
    std::vector<Case> out;
    for (int level : {1, 2, 3, 4, 8, 11, 12, 20})
        for (const Style style :
             {Style{Finger::Strokes, 6}, Style{Finger::Patient, 2}, Style{Finger::LateStrokes, 3}})
            for (int seed = 1; seed <= style.seeds; ++seed)
                out.push_back({level, seed, style.finger});
    return out;
}

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    static constexpr const char* kFinger[] = {"Strokes", "Patient", "LateStrokes"};
    return "Level" + std::to_string(info.param.level) + "Seed" + std::to_string(info.param.seed) +
           kFinger[static_cast<int>(info.param.finger)];
}

INSTANTIATE_TEST_SUITE_P(NewPlayer, LessonFingers, ::testing::ValuesIn(Cases()), Name);

}  // namespace
