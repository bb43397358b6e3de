// Camera shakes play the camera's position tween: its targets times the strength, one move
// per step of the given time; overlapping shakes add up within the bound and always leave the
// camera where it stood.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "ui/tween/MyTweenPosition.h"
#include "world/effects/CameraEffect.h"

namespace {

using engine::Vector3;

void ExpectExactly(const Vector3& a, const Vector3& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

// A rig at the base, a shake layer with the tween under it, the camera under the layer.
class CameraEffectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& rig = engine::GameObject::Create("CameraRig");
        rig.transform().SetPosition(base);
        auto& layer = engine::GameObject::Create("CameraShake");
        layer.transform().SetParent(&rig.transform(), false);
        tween = &layer.AddComponent<MyTweenPosition>();
        tween->duration = 0.3f;
        tween->sequances = {{q, 0, 0}, {-q, q / 2, 0}, {q / 2, -q, 0}, {0, 0, 0}};
        cam = &engine::GameObject::Create("Main Camera");
        cam->AddComponent<engine::Camera>();
        cam->transform().SetParent(&layer.transform(), false);
        cam->transform().SetLocalRotation(turn);
        shake = &cam->AddComponent<CameraEffect>();
        shake->animator = engine::Ref<MyTweenPosition>(tween);
        tw.Step();
    }
    Vector3 Offset() const { return cam->transform().position() - base; }
    // Steps until every shake has ended; the furthest the camera went from its base.
    float RunOut() {
        float furthest = 0;
        for (int i = 0; i < 600 && shake->isShaking(); ++i) {
            tw.Step();
            furthest = std::max(furthest, Offset().magnitude());
        }
        EXPECT_FALSE(shake->isShaking());
        return furthest;
    }

    engine::TestWorld tw;
    // The bomb's reach, as in the play scene.
    static constexpr float q = CameraEffect::kMaxOffset;
    const Vector3 base{0.3f, 4.7f, -10};
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 0, 7);
    MyTweenPosition* tween = nullptr;
    engine::GameObject* cam = nullptr;
    CameraEffect* shake = nullptr;
};

TEST_F(CameraEffectTest, AShakeMovesToTheTargetsTimesItsStrengthAndBack) {
    shake->Shake(0.5f, 0.08f);
    EXPECT_EQ(tween->multiper, 0.5f);
    EXPECT_EQ(tween->duration, 0.08f);
    tw.StepSeconds(0.08, 0.01);
    EXPECT_NEAR(Offset().x, 0.5f * q, 0.01f);
    EXPECT_NEAR(Offset().y, 0.0f, 0.01f);
    tw.StepSeconds(0.08, 0.01);
    EXPECT_NEAR(Offset().x, -0.5f * q, 0.01f);
    EXPECT_NEAR(Offset().y, 0.25f * q, 0.01f);
    RunOut();
    ExpectExactly(cam->transform().position(), base);
    // The bomb's shake: strength 1 at the move time the tween holds.
    shake->BoomEffect();
    EXPECT_EQ(tween->multiper, 1.0f);
    EXPECT_EQ(tween->duration, 0.08f);
    tw.StepSeconds(0.08, 0.01);
    EXPECT_NEAR(Offset().x, q, 0.01f);
    RunOut();
    ExpectExactly(cam->transform().position(), base);
}

TEST_F(CameraEffectTest, OverlappingShakesAddUpAndLeaveTheCameraExactlyAtItsBase) {
    // Two in one frame: twice the reach of one.
    shake->Shake(0.5f, 0.1f);
    shake->Shake(0.5f, 0.1f);
    tw.StepSeconds(0.1, 0.01);
    EXPECT_NEAR(Offset().x, q, 0.01f);
    RunOut();
    ExpectExactly(cam->transform().position(), base);

    struct Case {
        float power1, time1, startSecond, power2, time2;
    } cases[] = {{1, 0.15f, 0.05f, 0.5f, 0.08f},  // a bomb, then a combo inside it
                 {0.5f, 0.08f, 0.1f, 1, 0.15f},   // a combo outlived by a bomb
                 {1, 0.15f, 0, 1, 0.15f}};        // two bombs in one frame
    for (const Case& c : cases) {
        shake->Shake(c.power1, c.time1);
        tw.StepSeconds(c.startSecond, 1.0 / 60);
        shake->Shake(c.power2, c.time2);
        EXPECT_GT(RunOut(), 0.5f * q);
        ExpectExactly(cam->transform().position(), base);
        EXPECT_EQ(cam->transform().localRotation(), turn);
    }
    // More overlaps than layers: the oldest starts again from its rest.
    for (int i = 0; i < CameraEffect::kMaxLayers + 3; ++i) {
        shake->Shake(0.2f, 0.1f);
        tw.Step();
    }
    RunOut();
    ExpectExactly(cam->transform().position(), base);
    // Switched off mid-shake, it puts the camera back too.
    shake->Shake(1, 0.15f);
    shake->Shake(1, 0.15f);
    tw.Step(3);
    shake->SetEnabled(false);
    ExpectExactly(cam->transform().position(), base);
}

// However many bombs stack up, the camera stays within the bound on each axis, which the
// play field's backgrounds cover.
TEST_F(CameraEffectTest, StackedShakesStayWithinTheBound) {
    for (const int gap : {0, 1, 4}) {
        SCOPED_TRACE("frames between bombs: " + std::to_string(gap));
        float furthestX = 0, furthestY = 0;
        for (int i = 0; i < 40 && (i < 3 * CameraEffect::kMaxLayers || shake->isShaking()); ++i) {
            if (i % (gap + 1) == 0 && i < 3 * CameraEffect::kMaxLayers) shake->Shake(1, 0.15f);
            tw.Step();
            furthestX = std::max(furthestX, std::abs(Offset().x));
            furthestY = std::max(furthestY, std::abs(Offset().y));
        }
        EXPECT_LE(furthestX, q + 1e-5f);
        EXPECT_LE(furthestY, q + 1e-5f);
        EXPECT_GT(furthestX, 0.9f * q);
        RunOut();
        ExpectExactly(cam->transform().position(), base);
    }
}

TEST_F(CameraEffectTest, WithoutItsTweenNothingShakesAndTheBoomWaitEnds) {
    shake->animator = {};
    shake->Shake(1, 0.15f);
    shake->BoomEffect();
    EXPECT_FALSE(shake->isShaking());
    tw.Step(5);
    ExpectExactly(cam->transform().position(), base);

    const engine::RoutineHandle wait = shake->StartRoutine(shake->WaitBoomEffect());
    tw.StepSeconds(0.45);
    EXPECT_TRUE(wait.IsRunning());
    tw.StepSeconds(0.1);
    EXPECT_FALSE(wait.IsRunning());
    // Scaled time: paused, it waits on.
    const engine::RoutineHandle paused = shake->StartRoutine(shake->WaitBoomEffect());
    engine::Time::SetTimeScale(0);
    tw.StepSeconds(1);
    EXPECT_TRUE(paused.IsRunning());
    engine::Time::SetTimeScale(1);
}

}  // namespace
