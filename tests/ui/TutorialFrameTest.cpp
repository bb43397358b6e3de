// A frame of the first lesson as a new player sees it: the dark field, the held bottles, the
// dialogue panel with its sentence and the hand showing the swipe.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"
#include "play/GamePlayManager.h"
#include "tests/ui/MenuFixture.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialGesture.h"
#include "ui/tutorial/UIDialouge.h"
#include "ui/tween/PanelTween.h"

namespace {

class TutorialFrameTest : public uitest::MenuFixture {
  protected:
    void SetUp() override {
        window = tw.OpenOffscreenWindow();
        if (!window) GTEST_SKIP() << "no off-screen video driver";
        MenuFixture::SetUp();
    }
    void Save(const char* name) {
        const auto img = engine::ScreenCapture::Capture(tw.world());
        ASSERT_TRUE(img);
        if (const char* dir = std::getenv("TAVIMOR_FRAMES"))
            img->SavePng(std::filesystem::path(dir) / name);
    }
    std::unique_ptr<engine::WindowBackend> window;
};

TEST_F(TutorialFrameTest, TheFirstLessonShowsItsSentenceAndTheSwipingHand) {
    ToMainMenu();
    Tap("MenuCanvas/LevelChoose/Grid/1");
    ASSERT_TRUE(ArriveAt("Scene_ActionPhase"));
    ASSERT_TRUE(tw.StepUntil(
        [] {
            const Tutorial* t = Tutorial::instance.get();
            return t && t->isTrue && t->IsStarted();
        },
        800, kDt));
    const TutorialController& c = *Tutorial::instance->tutController;
    ASSERT_TRUE(tw.StepUntil([&] { return c.gesture->hand->enabled(); }, 200, kDt));
    tw.StepSeconds(1.3, kDt);  // mid-sweep
    EXPECT_FALSE(c.uiDialouge->scriptText->text.empty());
    EXPECT_TRUE(c.blbg->gameObject().activeInHierarchy());
    Save("lesson_level1_swipe.png");

    // The step after the cut: the arrow points at the objective, the tap text invites a tap.
    Tutorial::instance->NextQueue();
    tw.StepSeconds(2.5, kDt);
    EXPECT_EQ(Tutorial::instance->sentenceIndex, 2);
    Save("lesson_level1_objective.png");
}

}  // namespace

namespace {

TEST_F(TutorialFrameTest, TheBoosterLessonShowsTheBoosterOverTheDarkenedDialog) {
    ToMainMenu();
    UserData::instance->level = 5;
    Tap("MenuCanvas/BottomCenter/Classic");
    tw.StepSeconds(2.0, kDt);
    ASSERT_TRUE(Tutorial::instance && Tutorial::instance->isTrue);
    Save("lesson_level5_booster.png");
}

}  // namespace
