#include <gtest/gtest.h>

#include "app/GameFPSCounter.h"
#include "app/GlobalLayers.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"

TEST(GameFPSCounter, MeasuresFramesOverRealTimeAndHoldsWhilePaused) {
    engine::TestWorld tw;
    auto& go = tw.world().CreateGameObject("Counter");
    auto& counter = go.AddComponent<GameFPSCounter>();
    tw.Step(65, 1.0 / 60.0);
    EXPECT_EQ(counter.fps, 60);

    engine::Time::SetTimeScale(0);
    tw.Step(60, 1.0 / 30.0);
    EXPECT_EQ(counter.fps, 60);  // the scaled wait never ends

    engine::Time::SetTimeScale(1);
    tw.Step(40, 1.0 / 30.0);
    // The measurement that spanned the pause counts its frames over all the real time.
    tw.Step(40, 1.0 / 30.0);
    EXPECT_EQ(counter.fps, 30);
}

TEST(GlobalLayers, MasksAreOneShiftedByTheLayer) {
    EXPECT_EQ(GlobalLayers::UIMask, 256);
    EXPECT_EQ(GlobalLayers::PlayersMask, 512);
    EXPECT_EQ(GlobalLayers::NPCsMask, 1024);
    EXPECT_EQ(GlobalLayers::GunObjectsMask, 2048);
}
