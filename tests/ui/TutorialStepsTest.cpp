// Every step of every lesson as a new player meets it: the arrow and the hand stay on the
// screen all the time they show, and at each step the HUD part the sentence is about is bright
// while the other dimmable parts are dimmed. With TAVIMOR_FRAMES naming a folder, a frame of
// each step is saved there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/ui/LessonFixture.h"
#include "ui/hud/UIHubGameScore.h"
#include "ui/tutorial/TutorialArrow.h"
#include "world/boss/ImABoss.h"

namespace {

using engine::Vector2;

// The dimmable HUD parts, and one that no lesson dims.
enum class Part { Objective, Clock, Energy, Face, Health, Power, Score };

const char* Name(Part p) {
    switch (p) {
        case Part::Objective:
            return "objective";
        case Part::Clock:
            return "clock";
        case Part::Energy:
            return "energy";
        case Part::Face:
            return "boss face";
        case Part::Health:
            return "boss health bar";
        case Part::Power:
            return "boss power bar";
        case Part::Score:
            return "score";
    }
    return "?";
}

using Step = std::pair<int, int>;  // {level, step counter}

// What each step's sentence is about: that part shows, every other dimmable part dims.
const std::map<Step, std::set<Part>>& Bright() {
    static const std::map<Step, std::set<Part>> table{
        {{1, 0}, {}},
        {{1, 1}, {Part::Objective}},
        {{1, 2}, {Part::Clock}},
        {{2, 0}, {}},
        {{2, 1}, {}},
        {{3, 0}, {}},
        {{3, 1}, {Part::Energy}},
        {{3, 3}, {}},
        {{3, 5}, {Part::Energy}},
        {{4, 1}, {}},
        {{8, 1}, {Part::Objective}},
        {{11, 1}, {}},
        {{12, 1}, {}},
        {{12, 2}, {}},
        {{12, 3}, {Part::Energy}},
        {{20, 1}, {Part::Face}},
        {{20, 2}, {Part::Health}},
        {{20, 3}, {Part::Power}},
        {{20, 4}, {Part::Clock}},
    };
    return table;
}

class TutorialStepsTest : public uitest::LessonFixture, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        // Frames only where a drawing window can open; the checks run either way.
        window = tw.OpenOffscreenWindow();
        LessonFixture::SetUp();
    }

    // The graphics of a part that show on the screen now.
    std::vector<const engine::Graphic*> Graphics(Part p) const {
        const GameUIHandler& hud = *Play().uiContainer;
        const ImABoss* boss = Play().boss.get();
        const engine::Transform* root = nullptr;
        switch (p) {
            case Part::Objective:
                root = hud.requireGrid ? &hud.requireGrid->transform() : nullptr;
                break;
            case Part::Clock:
                root = hud.lbTime ? &hud.lbTime->transform() : nullptr;
                break;
            case Part::Energy:
                root = hud.energy.get();
                break;
            case Part::Face:
                root = boss && boss->image ? &boss->image->transform() : nullptr;
                break;
            case Part::Health:
                root = boss && boss->healthbar ? &boss->healthbar->transform() : nullptr;
                break;
            case Part::Power:
                root = boss && boss->imgPower ? &boss->imgPower->transform() : nullptr;
                break;
            case Part::Score:
                root = hud.uiScore && hud.uiScore->scoreLabel
                           ? &hud.uiScore->scoreLabel->transform()
                           : nullptr;
                break;
        }
        std::vector<const engine::Graphic*> out;
        if (!root || !root->gameObject().activeInHierarchy()) return out;
        root->gameObject().ForEachInHierarchy([&](engine::GameObject& go) {
            if (!go.activeInHierarchy()) return;
            if (const auto* g = go.GetComponent<engine::Graphic>(); g && g->enabled())
                out.push_back(g);
        });
        return out;
    }

    void CheckDimming() {
        const BaseTutorialLevel* script = Driver().tutController->CurrentTut();
        ASSERT_NE(script, nullptr);
        const Step step{Driver().Level(), script->Queue()};
        const auto it = Bright().find(step);
        // The last step only ends the lesson; a tap then still lands while the parts go.
        if (it == Bright().end()) return;
        checked.insert(step);
        for (const Part p : {Part::Objective, Part::Clock, Part::Energy, Part::Face, Part::Health,
                             Part::Power, Part::Score}) {
            const bool bright = p == Part::Score || it->second.count(p) > 0;
            for (const engine::Graphic* g : Graphics(p)) {
                if (bright)
                    EXPECT_GT(g->color.a, 0.95f)
                        << Name(p) << " dimmed at level " << step.first << " step " << step.second;
                else
                    EXPECT_LT(g->color.a, 0.3f)
                        << Name(p) << " bright at level " << step.first << " step " << step.second;
            }
        }
    }

    // A picture that shows lies wholly inside the 540 x 960 screen.
    static void ExpectOnScreen(const engine::Graphic* g, const char* what) {
        if (!g || !g->enabled() || !g->gameObject().activeInHierarchy() || g->color.a < 0.02f)
            return;
        const auto* rect = g->rectTransform();
        if (!rect || std::abs(rect->lossyScale().y) < 0.05f) return;  // folded shut
        const auto c = rect->GetWorldCorners();
        const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
        const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
        const auto* script = Tutorial::instance->tutController->CurrentTut();
        EXPECT_TRUE(x0 >= -0.5f && x1 <= 540.5f && y0 >= -0.5f && y1 <= 960.5f)
            << what << " off the screen at level " << Tutorial::instance->Level() << " step "
            << (script ? script->Queue() : -1) << ": x " << x0 << ".." << x1 << ", y " << y0 << ".."
            << y1;
    }

    void CheckOnScreen() {
        const TutorialController& c = *Tutorial::instance->tutController;
        if (c.arrow) ExpectOnScreen(c.arrow->arrow.get(), "the arrow");
        if (c.gesture) ExpectOnScreen(c.gesture->hand.get(), "the hand");
    }

    void SaveFrame() {
        if (!window) return;
        const char* dir = std::getenv("TAVIMOR_FRAMES");
        if (!dir) return;
        const auto img = engine::ScreenCapture::Capture(tw.world());
        ASSERT_TRUE(img);
        const auto* script = Driver().tutController->CurrentTut();
        img->SavePng(std::filesystem::path(dir) /
                     ("lesson_L" + std::to_string(Driver().Level()) + "_step" +
                      std::to_string(script ? script->Queue() : -1) + "_" +
                      std::to_string(++frameCount) + ".png"));
    }

    std::unique_ptr<engine::WindowBackend> window;
    std::set<Step> checked;
    int frameCount = 0;
};

TEST_P(TutorialStepsTest, ArrowAndHandStayOnScreenAndEachStepDimsTheOtherParts) {
    const int level = GetParam();
    ToMainMenu();
    PlayLevel(level);
    ASSERT_TRUE(Driver().isTrue);
    eachFrame = [this] { CheckOnScreen(); };
    beforeAct = [this] {
        // The fades of the step have ended by now (0.3 s, the tap text comes after 2 s).
        StepFrames(0.4);
        CheckDimming();
        SaveFrame();
    };
    PlayLesson();
    EXPECT_FALSE(Driver().isTrue) << "the lesson did not end";
    std::set<Step> expected;
    for (const auto& [step, parts] : Bright())
        if (step.first == level) expected.insert(step);
    EXPECT_EQ(checked, expected);
}

INSTANTIATE_TEST_SUITE_P(Lessons, TutorialStepsTest, ::testing::Values(1, 2, 3, 4, 8, 11, 12, 20),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
