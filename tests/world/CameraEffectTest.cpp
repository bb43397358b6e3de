// Camera shakes add up while they overlap and always leave the camera where it stood.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "world/effects/CameraEffect.h"

namespace {

void ExpectExactly(const engine::Vector3& a, const engine::Vector3& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

TEST(CameraEffectTest, OverlappingShakesLeaveTheCameraExactlyAtItsBase) {
    engine::TestWorld tw;
    auto& cam = engine::GameObject::Create("Main Camera");
    cam.AddComponent<engine::Camera>();
    const engine::Vector3 base{0.3f, 4.7f, -10};
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 0, 7);
    cam.transform().SetLocalPosition(base);
    cam.transform().SetLocalRotation(turn);
    auto& shake = cam.AddComponent<CameraEffect>();
    tw.Step();

    struct Case {
        float power1, time1, startSecond, power2, time2;
    } cases[] = {{1, 0.15f, 0.05f, 0.5f, 0.08f},  // a bomb, then a combo inside it
                 {0.5f, 0.08f, 0.1f, 1, 0.15f},   // a combo outlived by a bomb
                 {1, 0.15f, 0, 1, 0.15f}};        // two bombs in one frame
    for (const Case& c : cases) {
        shake.Shake(c.power1, c.time1);
        tw.StepSeconds(c.startSecond, 1.0 / 60);
        shake.Shake(c.power2, c.time2);
        float furthest = 0;
        while (shake.isShaking()) {
            tw.Step();
            furthest = std::max(furthest, (cam.transform().localPosition() - base).magnitude());
        }
        EXPECT_GT(furthest, 0.1f);
        ExpectExactly(cam.transform().localPosition(), base);
        EXPECT_EQ(cam.transform().localRotation(), turn);
    }
    // Switched off mid-shake, it puts the camera back too.
    shake.Shake(1, 0.15f);
    tw.Step(3);
    shake.SetEnabled(false);
    ExpectExactly(cam.transform().localPosition(), base);
}

}  // namespace
