// The capture area in screen pixels, and boss records read from the boss table.
#include <gtest/gtest.h>

#include "cmd/GameRegistration.h"
#include "data/ZQConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "world/boss/BossData.h"
#include "world/effects/CaptureAreaController.h"

namespace {

// Two independent tests, each in its own TestWorld: one checks the rectangle from CaptureArea()
// against two world corners projected through the same camera, the other builds BossData by id and
// reads its fields back.
TEST(CaptureAreaTest, AnAreaAtTheOriginMeasuresItsScreenSize) {
    engine::TestWorld tw;
    auto& area = engine::GameObject::Create("Area").AddComponent<CaptureAreaController>();
    area.size = {4, 2};
    // No camera: a warning, and the last screen values stay.
    const engine::Rect none = area.CaptureArea();
    EXPECT_EQ(none.width, 0);
    auto& cam = engine::GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    const engine::Camera& camera = cam.AddComponent<engine::Camera>();
    const engine::Rect r = area.CaptureArea();
    // A size of {4, 2} at the origin reaches half of it each way, so the corners are (-2, -1) and
    // (2, 1). Projecting them through the camera keeps the test free of any fixed screen
    // resolution.
    const engine::Vector3 corner = camera.WorldToScreenPoint({-2, -1, 0});
    const engine::Vector3 far = camera.WorldToScreenPoint({2, 1, 0});
    EXPECT_FLOAT_EQ(r.x, corner.x);
    EXPECT_FLOAT_EQ(r.y, corner.y);
    EXPECT_FLOAT_EQ(r.width, far.x - corner.x);
    EXPECT_FLOAT_EQ(r.height, far.y - corner.y);
    EXPECT_GT(r.width, 0);
}

TEST(BossDataTest, ARecordFromTheShippedTableOrTheFallback) {
    engine::TestWorld tw;
    tavimor::RegisterAll();
    // configBoss outlives this world, so it is cleared here and again at the end; no table is
    // carried in or out.
    ZQConfigManager::configBoss.reset();
    const BossData first(1);
    EXPECT_EQ(first.name, "ImABoss");
    EXPECT_EQ(first.pathImg, "Boss_1");
    EXPECT_FALSE(first.effects.empty());
    EXPECT_GT(first.timeWaitNext, 0);
    const BossData missing(99);
    EXPECT_EQ(missing.name, "BHQ");
    EXPECT_EQ(missing.pathImg, "");
    EXPECT_TRUE(missing.effects.empty());
    EXPECT_EQ(missing.timeWaitNext, 0);
    ZQConfigManager::configBoss.reset();
}

}  // namespace
