// The particle manager with the game's own templates: each type plays under its caller's
// object and shows in that object's canvas, calls back once on real time, switches off when
// its particles are done, reuses what is off, and leaves a scene that is gone alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "assets/builders/Builders.h"
#include "assets/templates/ParticleTemplates.h"
#include "cmd/GameRegistration.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "world/effects/ParticleManager.h"

namespace {

using Type = ParticleManager::ParticleType;

// A shared particle manager is driven through `Play` and checked by what it leaves behind. Each
// fixture test starts with an emptied manager and two UI nodes in one canvas, plays a burst under
// one of them, steps the world, then reads `particlesDict`, the object's active flag or the
// frame's draw commands. The manager outlives a scene change, so state has to be cleared before a
// test counts anything. The last test needs a real picture and therefore builds its own world and
// window.
class ParticleManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();
        // An instance that is still valid is kept and not doubled; `ResetAll` below then empties
        // it, so the sizes of 1 and 2 asserted later count from zero.
        if (!ParticleManager::IsInstanceValid()) assets::ParticleManagerObject("ParticleManager");
        tw.Step();
        manager = ParticleManager::Instance().get();
        manager->ResetAll();
        auto& canvas = assets::AddCanvas("Canvas", 10);
        parent = &assets::AddUiNode(canvas.gameObject(), "Lives",
                                    assets::Anchors::Center({100, 100}, {0, 200}))
                      .transform();
        other = &assets::AddUiNode(canvas.gameObject(), "Gift",
                                   assets::Anchors::Center({100, 100}, {0, -200}))
                     .transform();
    }
    // The time scale is global and one test sets it to 0. Resetting it here also covers a test
    // that stops early at a failed `ASSERT`.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    // The canvas quads drawn with the type's particle picture.
    int QuadsOf(const std::string& sprite) {
        engine::DrawList frame;
        tw.world().Service<engine::RenderService>().BuildFrame(frame);
        int n = 0;
        // Each match adds 1 to the count. Commands without a sprite are passed over before the
        // name is read.
        for (const auto& c : frame.commands())
            n += c.sprite && c.sprite->name == sprite;
        return n;
    }

    engine::TestWorld tw;
    ParticleManager* manager = nullptr;
    engine::Transform* parent = nullptr;
    engine::Transform* other = nullptr;
};

TEST_F(ParticleManagerTest, EachTypePlaysUnderItsParentAndShowsInTheCanvas) {
    const struct {
        Type type;
        const char* sprite;
    } cases[] = {{Type::Heart, "Particle/Heart"},
                 {Type::Star, "Particle/Star"},
                 {Type::ItemAppear, "Particle/Sparkle"}};
    for (const auto& c : cases) {
        ASSERT_NE(manager->GetParticle(c.type), nullptr) << engine::EnumName(c.type);
        manager->Play(c.type, {}, parent, 0);
        tw.Step();
        ASSERT_EQ(manager->particlesDict[c.type].size(), 1u);
        engine::ParticleSystem* ps = manager->particlesDict[c.type][0].get();
        EXPECT_EQ(ps->transform().parent(), parent);
        // The position given to `Play` ends up in the parent's space: the node sits 200 off the
        // canvas centre, yet the burst is at local zero.
        EXPECT_EQ(ps->transform().localPosition(), engine::Vector3{});
        // Checked before the quads, since 0 particles and 0 quads would also be equal.
        EXPECT_GT(ps->particleCount(), 0);
        EXPECT_EQ(QuadsOf(c.sprite), ps->particleCount()) << c.sprite;
    }
}

TEST_F(ParticleManagerTest, TheCallbackComesOnceOnRealTimeAndTheInstanceGoesOffWhenDone) {
    // Heart lasts 1 s and its particles 1 s more: with 1.5 s the callback comes inside the
    // burst, with 3 s after it, and the instance goes off right after the callback.
    for (const float delay : {1.5f, 3.0f}) {
        // Clears the round before, so index 0 below is the instance of this delay.
        manager->ResetAll();
        engine::Time::SetTimeScale(0);  // a paused game: real time goes on
        int calls = 0;
        manager->Play(Type::Heart, {}, parent, delay, [&] { ++calls; });
        // The pointer is read again after the burst is over. That works because a finished
        // instance is switched off, not destroyed.
        engine::ParticleSystem* ps = manager->particlesDict[Type::Heart][0].get();
        // Stops 0.05 s short of the delay, and the next step goes 0.05 s past it: for 1.5 s the
        // checks fall at about 1.45 and 1.55 s.
        tw.StepSeconds(delay - 0.05, 0.01);
        EXPECT_EQ(calls, 0) << delay;
        tw.StepSeconds(0.1, 0.01);
        EXPECT_EQ(calls, 1) << delay;
        // The later of the burst's end at 2 s and the callback: 2 for a delay of 1.5, 3 for a
        // delay of 3.
        const double offAt = std::max(2.0f, delay);
        // For 1.5 s this moves the clock from 1.55 to about 1.95 s, just before the end, so the
        // instance must still be on. With 3 s the end is already past, hence the condition below.
        tw.StepSeconds(offAt - delay - 0.1, 0.01);
        if (delay < 2) {
            EXPECT_TRUE(ps->gameObject().activeSelf());
        }
        tw.StepSeconds(0.2, 0.01);
        EXPECT_FALSE(ps->gameObject().activeSelf()) << delay;
        // Switching off must not call back a second time.
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(ParticleManagerTest, AFinishedInstanceIsReusedWhereItPlayed) {
    manager->Play(Type::Star, {}, parent, 0.25f);
    // The first instance is still playing, so a second one has to be made.
    manager->Play(Type::Star, {}, parent, 0.25f);
    ASSERT_EQ(manager->particlesDict[Type::Star].size(), 2u);
    engine::ParticleSystem* first = manager->particlesDict[Type::Star][0].get();
    tw.StepSeconds(1.5);
    EXPECT_FALSE(first->gameObject().activeSelf());
    int calls = 0;
    manager->Play(Type::Star, {}, other, 0.25f, [&] { ++calls; });
    EXPECT_EQ(manager->particlesDict[Type::Star].size(), 2u);
    EXPECT_TRUE(first->gameObject().activeSelf());
    // The reused instance stays under its old parent although `other` was passed; a caller can't
    // count on a reused burst moving to its object.
    EXPECT_EQ(first->transform().parent(), parent);
    tw.StepSeconds(0.3);
    EXPECT_EQ(calls, 1);
    // After a reset a new instance is made, though old ones are still about.
    manager->ResetAll(Type::Star);
    manager->Play(Type::Star, {}, other, 0.25f);
    ASSERT_EQ(manager->particlesDict[Type::Star].size(), 1u);
    EXPECT_EQ(manager->particlesDict[Type::Star][0]->transform().parent(), other);
}

TEST_F(ParticleManagerTest, ACallbackDueAfterItsSceneWasLeftDoesNotCome) {
    struct Dialog {
        bool refilled = false;
    };
    // The callback keeps a raw pointer to this dialog, which is freed before the callback is due.
    // A late call would write to freed memory, so the manager has to drop it with the scene.
    auto dialog = std::make_unique<Dialog>();
    bool called = false;
    manager->Play(Type::Heart, {}, parent, 1.5f, [&called, d = dialog.get()] {
        called = true;
        d->refilled = true;
    });
    tw.StepSeconds(0.5);
    engine::SceneManager::LoadSceneImmediate("Scene_Splash");
    dialog.reset();
    // 2.5 s in all, well past the 1.5 s delay.
    tw.StepSeconds(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(ParticleManager::IsInstanceValid());
}

}  // namespace

namespace {

// The three bursts over a dialog-like panel, as the player sees them.
TEST(ParticleFrameTest, TheBurstsShowOverTheUi) {
    engine::TestWorld tw;
    auto window = tw.OpenOffscreenWindow();
    if (!window) GTEST_SKIP() << "no off-screen video driver";
    tavimor::RegisterAll();
    if (!ParticleManager::IsInstanceValid()) assets::ParticleManagerObject("ParticleManager");
    assets::AddMainCamera();
    auto& canvas = assets::AddCanvas("Canvas", 10);
    auto& panel =
        assets::AddPanel(canvas.gameObject(), "Dialog", engine::Color(0.2f, 0.25f, 0.4f, 1),
                         assets::Anchors::Center({440, 700}));
    tw.Step();
    ParticleManager& manager = *ParticleManager::Instance();
    const Type types[] = {Type::Heart, Type::Star, Type::ItemAppear};
    for (int i = 0; i < 3; ++i) {
        // The spots lie at heights 220, 0 and -220, one burst each from top to bottom.
        auto& spot = assets::AddUiNode(panel.gameObject(), "Spot",
                                       assets::Anchors::Center({10, 10}, {0, 220.0f - 220.0f * i}));
        manager.Play(types[i], {}, &spot.transform(), 0);
    }
    tw.StepSeconds(0.35);
    const auto img = engine::ScreenCapture::Capture(tw.world());
    // Only the capture itself is asserted. The pictures are for looking at, and a missing build
    // folder is no failure.
    ASSERT_TRUE(img);
    const std::filesystem::path build = std::filesystem::path(TAVIMOR_SOURCE_DIR) / "build";
    if (std::filesystem::is_directory(build)) img->SavePng(build / "particles.png");
    if (const char* dir = std::getenv("TAVIMOR_FRAMES"))
        img->SavePng(std::filesystem::path(dir) / "particles.png");
}

}  // namespace
