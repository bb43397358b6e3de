#pragma once
// A new player meets the lessons: the real menu, the real play scene, a bot that taps where
// the lesson invites a tap, swipes through the held bottles when the lesson asks for a cut and
// presses the energy button when the lesson points at it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/RandomHelper.h"
#include "app/Utils.h"
#include "data/ConfigTutorial.h"
#include "engine/core/RandomGenerator.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "ui/hud/GameUIHandler.h"
#include "tests/ui/MenuFixture.h"
#include "ui/tutorial/BaseTutorialLevel.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/dialogs/BoosterItem.h"
#include "ui/tutorial/TutorialGesture.h"
#include "ui/tutorial/TutorialLevels.h"
#include "ui/tutorial/TutorialHide.h"
#include "ui/tutorial/UIDialouge.h"
#include "world/bottles/BottleHanlder.h"

namespace uitest {

using engine::Vector2;
using engine::Vector3;

class LessonFixture : public MenuFixture {
  protected:
    void SetUp() override {
        // Which bottles fly, and whether a dog lands before the first cut, are random draws: a
        // lesson's path must not depend on the run.
        engine::RandomGenerator::SeedProcess(2026);
        Utils::rand().Seed(2026);
        RandomHelper::rand().Seed(2027);
        // A store on disk, so a restart of the game reads what the lesson saved.
        prefsPath = (tw.dataDir() / "lesson-prefs.sqlite").string();
        engine::PlayerPrefs::Open(prefsPath);
        MenuFixture::SetUp();
    }
    void TearDown() override {
        MenuFixture::TearDown();
        engine::PlayerPrefs::OpenInMemory();
    }

    // From the main menu, the level's button on the grid, until play has started.
    void PlayLevel(int level) {
        Tap("MenuCanvas/LevelChoose/Grid/" + std::to_string(level));
        ASSERT_TRUE(ArriveAt("Scene_ActionPhase"));
        ASSERT_TRUE(tw.StepUntil(
            [] { return GamePlayManager::instance && GamePlayManager::instance->isStarted; }, 200,
            kDt));
    }
    static Tutorial& Driver() { return *Tutorial::instance; }
    static GamePlayManager& Play() { return *GamePlayManager::instance; }
    std::string PanelText() const {
        const UIDialouge* panel = Tutorial::instance->tutController->uiDialouge.get();
        return panel && panel->scriptText ? panel->scriptText->text : std::string();
    }
    static bool TapCatcherOn() {
        const TutorialHide* hide = Tutorial::instance->tutController->tutHide.get();
        return hide && hide->gameObject().activeInHierarchy();
    }
    // The lesson waits for its held bottles to be cut in one stroke.
    static bool WaitsForCut() {
        const GamePlayManager& gpm = Play();
        if (!gpm.isTutorial || !gpm.FingerEffect() || gpm.curBottle.empty() || TapCatcherOn())
            return false;
        if (gpm.tutBottleCrash != 0) return false;
        return std::all_of(gpm.curBottle.begin(), gpm.curBottle.end(), [](const auto& b) {
            return b && b->gameObject().activeInHierarchy() && b->rb &&
                   b->rb->bodyType() == engine::RigidbodyType2D::Static;
        });
    }
    Vector2 Screen(const Vector3& world) const {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // One stroke through the given points, finger lifted at the end.
    void Stroke(std::vector<Vector3> points) {
        std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.x < b.x; });
        points.insert(points.begin(), points.front() + Vector3(-0.8f, 0, 0));
        points.push_back(points.back() + Vector3(0.8f, 0, 0));
        auto& in = engine::InputSystem::Current();
        in.InjectPointerDown(Screen(points.front()));
        tw.Step(1, kDt);
        for (std::size_t i = 1; i < points.size(); ++i)
            for (int k = 1; k <= 6; ++k) {
                in.InjectPointerMove(
                    Screen(Vector3::Lerp(points[i - 1], points[i], static_cast<float>(k) / 6)));
                tw.Step(1, kDt);
            }
        in.InjectPointerUp(Screen(points.back()));
        tw.Step(1, kDt);
    }
    void CutHeldBottles() {
        std::vector<Vector3> at;
        for (const auto& b : Play().curBottle)
            at.push_back(b->transform().position());
        Stroke(at);
    }

    void TapOn(engine::Transform& t) { tw.Click(dynamic_cast<engine::RectTransform&>(t), kDt); }
    // Plays the running lesson as a new player, noting each sentence as it shows.
    // `beforeAct` runs just before each tap, cut or press; `eachFrame` after every frame.
    void PlayLesson(double seconds = 90) {
        std::string last;
        int frames = static_cast<int>(seconds / kDt);
        while (frames-- > 0 && Driver().isTrue) {
            const std::string text = PanelText();
            if (!text.empty() && text != last) shown.push_back(text);
            last = text;
            if (TapCatcherOn()) {
                if (beforeAct) beforeAct();
                if (!TapCatcherOn()) continue;  // the lesson ended meanwhile
                Tap("TutorialCanvas/TapCatcher");
                ++taps;
            } else if (WaitsForCut()) {
                // The held bottles wait: a second later they are still there.
                StepFrames(1.0);
                EXPECT_TRUE(WaitsForCut()) << "the held bottles did not wait for the swipe";
                if (beforeAct) beforeAct();
                CutHeldBottles();
                ++cuts;
            } else if (Driver().CanUseEnergy() && Driver().HasLevel() && HandPointsAtTap()) {
                if (beforeAct) beforeAct();
                TapOn(*Play().uiContainer->energy);
                ++energyPresses;
            } else {
                StepFrames(kDt);
            }
        }
    }
    void StepFrames(double seconds) {
        for (int n = static_cast<int>(seconds / kDt + 0.5); n > 0; --n) {
            tw.Step(1, kDt);
            if (eachFrame) eachFrame();
        }
    }
    // The lesson's sentences as the panel shows them.
    static std::vector<std::string> Expected(int level) {
        const auto* record = ZQConfigManager::configTutorial->GetRecordByLevel(level);
        std::vector<std::string> out;
        if (!record) return out;
        const auto sentences = record->GetAllSentences(level);
        if (!sentences) return out;
        for (const auto& s : *sentences)
            out.push_back(UIDialouge::BreakLines(s));
        return out;
    }
    void ExpectPlayGoesOn(int level) {
        EXPECT_FALSE(Driver().isTrue);
        EXPECT_TRUE(Tutorial::LessonDone(level));
        EXPECT_FALSE(Play().isTutorial);
        EXPECT_TRUE(Play().IsRunning());
        EXPECT_TRUE(Play().FingerEffect());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(Play().startCount, 1);
        if (Play().resultManager->loseCondition != LoseCondition::Time) return;  // no clock
        const float clock = Play().resultManager->timeRun;
        tw.StepSeconds(2.0, kDt);
        EXPECT_GT(Play().resultManager->timeRun, clock) << "the level clock stands still";
    }
    // Quits to the menu, shuts the game's store and opens it again, as a new session would.
    void RestartGame() {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(prefsPath);
        ZQConfigManager::Instance().UnloadAll();
        engine::SceneManager::LoadSceneImmediate("Scene_Login");
        tw.Step(2, kDt);
        ToMainMenu();
    }

    // The hand shows a tap: the lesson invites a press of what it points at.
    static bool HandPointsAtTap() {
        const TutorialGesture* g = Tutorial::instance->tutController->gesture.get();
        return g && g->hand && g->hand->enabled() && g->Type() == TutorialGestureType::touch;
    }

    std::string prefsPath;
    std::vector<std::string> shown;
    int taps = 0, cuts = 0, energyPresses = 0;
    std::function<void()> beforeAct;
    std::function<void()> eachFrame;
};

}  // namespace uitest
