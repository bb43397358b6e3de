/*
 * Creates one named object in a bare World, without TestWorld.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(Smoke, CreatesAnObject) {
    engine::World world;
    auto& go = world.CreateGameObject("A");
    EXPECT_EQ(go.name(), "A");
}
