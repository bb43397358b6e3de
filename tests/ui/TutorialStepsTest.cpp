// Every step of every lesson as a new player meets it: the arrow and the hand stay on the
// screen all the time they show, nothing the step shows (the arrow, what it points at, the
// held bottles, the combo text) is under the panel, the arrow stands beside what it points at,
// the held bottles stand on the field, and at each step the HUD part the sentence is about is
// bright while the other dimmable parts are dimmed. The energy steps' press breaks the held
// bottles and scares the dogs away. With TAVIMOR_FRAMES naming a folder, a frame of each step
// is saved there.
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
#include "ui/hud/UIComboEffect.h"
#include "ui/hud/UIHubGameScore.h"
#include "ui/tutorial/LessonView.h"
#include "ui/tutorial/TutorialArrow.h"
#include "world/animals/DogHandler.h"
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

// What the arrow points at in each step that shows it.
enum class Target { ObjectiveRow, Clock, Combo, Energy, Dog, Face, Health, Power };

const std::map<Step, Target>& Aims() {
    static const std::map<Step, Target> table{
        {{1, 1}, Target::ObjectiveRow}, {{1, 2}, Target::Clock},        {{2, 1}, Target::Combo},
        {{3, 1}, Target::Energy},       {{8, 1}, Target::ObjectiveRow}, {{12, 1}, Target::Dog},
        {{20, 1}, Target::Face},        {{20, 2}, Target::Health},      {{20, 3}, Target::Power},
        {{20, 4}, Target::Clock},
    };
    return table;
}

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
        CheckNothingCovered(false);
    }

    static std::string Where() {
        const auto* script = Tutorial::instance->tutController->CurrentTut();
        return " at level " + std::to_string(Tutorial::instance->Level()) + " step " +
               std::to_string(script ? script->Queue() : -1);
    }
    static std::string Show(const engine::Rect& r) {
        return "x " + std::to_string(static_cast<int>(r.xMin())) + ".." +
               std::to_string(static_cast<int>(r.xMax())) + ", y " +
               std::to_string(static_cast<int>(r.yMin())) + ".." +
               std::to_string(static_cast<int>(r.yMax()));
    }
    // A picture's rectangle while it shows unfolded.
    static std::optional<engine::Rect> Shown(const engine::Graphic* g) {
        if (!g || !g->enabled() || !g->gameObject().activeInHierarchy() || g->color.a < 0.02f)
            return std::nullopt;
        const auto* rect = g->rectTransform();
        if (!rect || std::abs(rect->lossyScale().y) < 0.5f) return std::nullopt;  // folding
        const auto c = rect->GetWorldCorners();
        const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
        const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
        return engine::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    // The combo text that shows now, if any.
    static std::optional<engine::Rect> ComboText() {
        const UIComboEffect* combo = Play().uiContainer->largeCombo.get();
        if (!combo) return std::nullopt;
        for (const engine::Transform* t : combo->transform().children())
            if (t && t->gameObject().activeInHierarchy())
                if (const auto r = LessonView::UiBounds(*t)) return r;
        return std::nullopt;
    }
    std::optional<engine::Rect> TargetRect(Target t) const {
        const GameUIHandler& hud = *Play().uiContainer;
        const ImABoss* boss = Play().boss.get();
        const engine::Transform* root = nullptr;
        switch (t) {
            case Target::ObjectiveRow:
                root = hud.requireGrid ? &hud.requireGrid->transform() : nullptr;
                break;
            case Target::Clock:
                root = hud.lbTime ? &hud.lbTime->transform() : nullptr;
                break;
            case Target::Combo:
                return ComboText();
            case Target::Energy:
                root = hud.energy.get();
                break;
            case Target::Dog: {
                const auto* l12 =
                    dynamic_cast<const TutorialLevel12*>(Driver().tutController->CurrentTut());
                if (!l12 || !l12->currentDog) return std::nullopt;
                return LessonView::SpriteBounds(l12->currentDog->gameObject());
            }
            case Target::Face:
                root = boss && boss->image ? &boss->image->transform() : nullptr;
                break;
            case Target::Health:
                root = boss && boss->healthbar ? &boss->healthbar->transform() : nullptr;
                break;
            case Target::Power:
                root = boss && boss->imgPower ? &boss->imgPower->transform() : nullptr;
                break;
        }
        return root ? LessonView::UiBounds(*root) : std::nullopt;
    }
    // The held bottles, as the screen shows them.
    static std::vector<engine::Rect> HeldBottles() {
        std::vector<engine::Rect> out;
        for (const auto& b : Play().curBottle)
            if (b && b->rb && b->rb->bodyType() == engine::RigidbodyType2D::Static)
                if (const auto r = LessonView::SpriteBounds(b->gameObject())) out.push_back(*r);
        return out;
    }

    // Nothing the step shows is under the panel; the arrow is beside what it points at; the
    // held bottles and the combo text stand on the screen, the bottles clear of the HUD's bars.
    // `settled`: the step's sentence shows and its held bottles have come to rest.
    void CheckNothingCovered(bool settled) {
        const TutorialController& c = *Tutorial::instance->tutController;
        const BaseTutorialLevel* script = c.CurrentTut();
        if (!script || !Driver().isTrue) return;
        const Step step{Driver().Level(), script->Queue()};
        const UIDialouge* dialogue = c.uiDialouge.get();
        const std::optional<engine::Rect> panel =
            dialogue && dialogue->bg ? Shown(dialogue->bg.get()) : std::nullopt;
        const std::optional<engine::Rect> arrow =
            c.arrow ? Shown(c.arrow->arrow.get()) : std::nullopt;
        const auto aim = Aims().find(step);
        const std::optional<engine::Rect> target =
            aim != Aims().end() ? TargetRect(aim->second) : std::nullopt;
        const auto covered = [&](const std::optional<engine::Rect>& r, const char* what) {
            if (panel && r) {
                EXPECT_FALSE(LessonView::Overlap(*panel, *r))
                    << what << " under the panel" << Where() << ": " << Show(*r) << ", panel "
                    << Show(*panel);
            }
        };
        covered(arrow, "the arrow");
        covered(target, "what the arrow points at");
        // Once it has unfolded: the arrow of the step before may still be folding away.
        const auto* arrowRect =
            c.arrow && c.arrow->arrow ? c.arrow->arrow->rectTransform() : nullptr;
        const bool open = arrowRect && std::abs(arrowRect->lossyScale().y) > 0.95f;
        if (arrow && target && open) {
            EXPECT_FALSE(LessonView::Overlap(*arrow, *target))
                << "the arrow covers what it points at" << Where() << ": arrow " << Show(*arrow)
                << ", target " << Show(*target);
        }
        const engine::Rect screen{0, 0, 540, 960};
        const engine::Rect field = LessonView::Field(Play().uiContainer.get(), screen);
        const auto inside = [](const engine::Rect& r, const engine::Rect& area) {
            return r.xMin() >= area.xMin() - 0.5f && r.xMax() <= area.xMax() + 0.5f &&
                   r.yMin() >= area.yMin() - 0.5f && r.yMax() <= area.yMax() + 0.5f;
        };
        if (const auto combo = ComboText()) {
            EXPECT_TRUE(inside(*combo, screen))
                << "the combo text off the screen" << Where() << ": " << Show(*combo);
            if (step == Step{2, 1}) covered(combo, "the combo text");
        }
        if (!settled) return;
        for (const engine::Rect& bottle : HeldBottles()) {
            covered(bottle, "a held bottle");
            EXPECT_TRUE(inside(bottle, field)) << "a held bottle off the field" << Where() << ": "
                                               << Show(bottle) << ", field " << Show(field);
        }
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
    const Step energyStep = level == 3 ? Step{3, 5} : Step{12, 3};
    std::vector<engine::Ref<BottleHanlder>> heldAtPress;
    bool pressedFull = false;
    beforeAct = [&] {
        // The fades of the step have ended by now (0.3 s, the tap text comes after 2 s).
        StepFrames(0.4);
        CheckDimming();
        CheckNothingCovered(true);
        SaveFrame();
        const auto* script = Driver().tutController->CurrentTut();
        if (Step{level, script ? script->Queue() : -1} != energyStep) return;
        // "Your energy is full": the bar shows all of its segments, and a press strikes.
        const GameUIHandler& hud = *Play().uiContainer;
        pressedFull = Play().CanUnleasedEnergy() &&
                      std::all_of(hud.energyFill.begin(), hud.energyFill.end(),
                                  [](const auto& f) { return f && f->activeInHierarchy(); });
        for (const auto& b : Play().curBottle)
            if (b && b->gameObject().activeInHierarchy()) heldAtPress.push_back(b);
    };
    PlayLesson();
    EXPECT_FALSE(Driver().isTrue) << "the lesson did not end";
    std::set<Step> expected;
    for (const auto& [step, parts] : Bright())
        if (step.first == level) expected.insert(step);
    EXPECT_EQ(checked, expected);
    if (level != 3 && level != 12) return;
    EXPECT_EQ(energyPresses, 1);
    EXPECT_TRUE(pressedFull) << "the energy step shows an energy bar that is not full";
    EXPECT_FALSE(Play().CanUnleasedEnergy()) << "the press did not spend the energy";
    if (level == 3) {
        EXPECT_FALSE(heldAtPress.empty());
    }
    tw.StepSeconds(1.5, kDt);
    for (const auto& b : heldAtPress)
        EXPECT_FALSE(b && b->gameObject().activeInHierarchy() && b->rb &&
                     b->rb->bodyType() == engine::RigidbodyType2D::Static)
            << "a held bottle still hangs after the energy press";
    if (level != 12) return;
    const auto dogs = engine::FindObjectsOfType<DogHandler>();
    EXPECT_FALSE(dogs.empty());
    for (const DogHandler* dog : dogs)
        // A dog busy with a bone chases no cat and is not scared away.
        EXPECT_TRUE(dog->isScare || dog->isDone || dog->havingBone)
            << "a dog stays after the energy press";
}

INSTANTIATE_TEST_SUITE_P(Lessons, TutorialStepsTest, ::testing::Values(1, 2, 3, 4, 8, 11, 12, 20),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
