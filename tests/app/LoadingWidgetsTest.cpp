#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LoadingWidgets.h"
#include "app/ZQLoadingManager.h"
#include "app/ZQSceneManager.h"
#include "cmd/GameRegistration.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"

namespace {

constexpr double kDt = 0.02;

// An object with progress whose status the test sets.
class FakeProgress : public engine::Behaviour, public IProgressable {
  public:
    ProgressableStatus status = ProgressableStatus::Pending;
    float GetProgress() override { return 0.5f; }
    ProgressableStatus GetProgressStatus() override { return status; }
};

class LoadingWidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& root = engine::GameObject::Create("Bar");
        bar = &root.AddComponent<UILoading>();
        slider = &engine::GameObject::Create("LoadingSlider");
        slider->transform().SetParent(&root.transform(), false);
        slider->transform().SetLocalPosition({-189, 0, 0});
        bar->LoadingSlider = engine::Ref<engine::GameObject>(slider);
        tw.Step(1, kDt);
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }
    float X() const { return slider->transform().localPosition().x; }

    engine::TestWorld tw;
    UILoading* bar = nullptr;
    engine::GameObject* slider = nullptr;
};

// The bar starts at 0 and slides to -100 over 2 s of real time, also at time scale 0.
TEST_F(LoadingWidgetsTest, TheBarSlidesOnRealTimeAndStopsWhenPaused) {
    engine::Time::SetTimeScale(0);
    bar->StartEffect();
    EXPECT_EQ(X(), 0.0f);
    EXPECT_TRUE(bar->running());
    tw.StepSeconds(1.0, kDt);
    EXPECT_LT(X(), -5.0f);
    EXPECT_GT(X(), -95.0f);
    bar->Pause();
    EXPECT_FALSE(bar->running());
    const float paused = X();
    tw.StepSeconds(0.5, kDt);
    EXPECT_EQ(X(), paused);

    // The next load starts from 0 again and runs its full 2 s.
    bar->StartEffect();
    EXPECT_EQ(X(), 0.0f);
    tw.StepSeconds(1.0, kDt);
    EXPECT_LT(X(), -5.0f);
    EXPECT_GT(X(), -95.0f);
    tw.StepSeconds(1.1, kDt);
    EXPECT_NEAR(X(), -100.0f, 1e-3f);
    EXPECT_FALSE(bar->running());
}

TEST_F(LoadingWidgetsTest, ThePanelCaptionsTheStatusOfWhatItFollows) {
    auto& go = engine::GameObject::Create("Panel");
    auto& caption = go.AddComponent<engine::Label>();
    caption.text = "as the scene set it";
    auto& panel = go.AddComponent<UIProgressPanelController>();
    panel.caption = engine::Ref<engine::Label>(&caption);
    panel.scrollSlider = engine::Ref<engine::GameObject>(&bar->gameObject());
    int finished = 0;
    panel.onDownloadFinished = [&] { ++finished; };
    tw.Step(1, kDt);

    // What the overlay hands it is not kept: the update only starts the bar.
    FakeProgress& followed = engine::GameObject::Create("Load").AddComponent<FakeProgress>();
    panel.SetObject(&followed);
    EXPECT_FALSE(panel.progressableObject);
    panel.UpdateAll();
    EXPECT_EQ(caption.text, "as the scene set it");
    EXPECT_TRUE(bar->running());

    // Followed, the status changes are captioned; the progress step records them first, so
    // within UpdateAll only the caption step's own reading counts.
    panel.progressableObject = engine::Ref<engine::Object>(&followed);
    followed.status = ProgressableStatus::Running;
    panel.UpdateStatus();
    EXPECT_EQ(caption.text, "Loading");  // the dot routine takes over at once
    EXPECT_TRUE(tw.log().Contains("Running"));
    const std::vector<std::string> dots = {"Loading . ", "Loading . .", "Loading . . .", "Loading",
                                           "Loading . "};
    for (const std::string& expected : dots) {
        const std::string before = caption.text;
        tw.StepSeconds(0.16, kDt);
        EXPECT_EQ(caption.text, before);
        EXPECT_TRUE(tw.StepUntil([&] { return caption.text == expected; }, 4, kDt)) << expected;
    }
    followed.status = ProgressableStatus::Finished;
    panel.UpdateProgress();
    EXPECT_EQ(finished, 1);
    panel.UpdateProgress();
    EXPECT_EQ(finished, 1);
    followed.status = ProgressableStatus::Pending;
    panel.UpdateStatus();
    EXPECT_EQ(caption.text, "Waiting . . .");
    followed.status = ProgressableStatus::Finished;
    panel.UpdateStatus();
    EXPECT_EQ(caption.text, "Done.");
    EXPECT_EQ(finished, 1);  // the caption step runs nothing
}

// Through the real overlay: the title's Play load slides the bar; the boot's load onto the
// title does not.
TEST(LoadingOverlayTest, TheOverlaysBarMovesDuringALoad) {
    engine::TestWorld tw;
    tavimor::RegisterAll();
    engine::SceneManager::LoadSceneImmediate("Scene_Login");
    tw.Step(2, kDt);
    auto overlay = ZQLoadingManager::Instance();
    ASSERT_TRUE(overlay && overlay->progress2);
    auto* bar = overlay->progress2->GetComponent<UILoading>();
    ASSERT_TRUE(bar && bar->LoadingSlider);
    ZQSceneManager::Instance()->LoadSceneWithLoading("Scene_MainMenu", engine::Value(), 0.0f);
    tw.Step(2, kDt);
    const float start = bar->LoadingSlider->transform().localPosition().x;
    EXPECT_NEAR(start, 0.0f, 5.0f);
    tw.StepSeconds(1.0, kDt);
    // Half-way through its time, on the default ease-out: three quarters of the way.
    const float later = bar->LoadingSlider->transform().localPosition().x;
    EXPECT_LT(later, -60.0f);
    EXPECT_GT(later, -90.0f);
}

}  // namespace
