#include <gtest/gtest.h>

#include <set>

#include "BottleFieldFixture.h"
#include "engine/core/Log.h"

namespace {

using BottlePoolTest = BottleFieldTest;

// A level's worth of crashes that used to park objects twice: opening boxes, bottles carrying
// lightning (struck by their own strike), and a bomb that ends the level.
TEST_F(BottlePoolTest, EveryObjectIsParkedOnceAndHandedToOneUser) {
    world.log().Clear();
    std::vector<BottleHanlder*> bottles;
    for (int round = 0; round < 3; ++round) {
        BottleHanlder* box = Launch("bottleBox_Down", {-3, 0, 0});
        BottleHanlder* carrierA = Launch("bottleMeoXanh", {-1, 0, 0});
        BottleHanlder* carrierB = Launch("bottleMeoCu", {1, 0, 0});
        BottleHanlder* cat = Launch("bottleMeoDom", {3, 0, 0});
        for (BottleHanlder* c : {carrierA, carrierB})
            c->AddBottleEffect(eBottleEffect::Lighting);
        world.Step();
        box->OnHit(engine::Vector2{1, 0});
        carrierA->OnHit(engine::Vector2{1, 0});  // strikes carrierB and the cat too
        carrierB->OnHit(engine::Vector2{1, 0});  // already crashed: nothing
        cat->onCrash(false, false, eUseful::Useful);
        world.StepSeconds(2.5);  // the box finishes opening
    }
    Launch("bottleLiquidBoom1", {0, 0, 0})->OnHit(engine::Vector2{1, 0});
    world.StepSeconds(4);  // what is left falls out of the area

    for (const std::string& w : world.log().Messages(engine::LogLevel::Warning))
        EXPECT_EQ(w.find("already in the pool"), std::string::npos) << w;

    std::set<const engine::GameObject*> seen;
    std::map<std::string, std::size_t> counts;
    for (const auto& [path, list] : ObjectPoolManager::debug()) {
        for (const auto& ref : list) {
            const engine::GameObject* go = ref.get();
            ASSERT_NE(go, nullptr);
            EXPECT_FALSE(go->activeSelf()) << path;
            EXPECT_TRUE(seen.insert(go).second) << "parked twice: " << path;
        }
        counts[path] = list.size();
    }
    EXPECT_GE(counts["Game/Bottle/bottleBox_Down"], 1u);
    EXPECT_GE(counts["Game/Bottle/bottleMeoXanh"], 1u);

    // Handing every parked object out again gives each one to one user.
    std::set<const engine::GameObject*> handed;
    for (const auto& [path, n] : counts)
        for (std::size_t i = 0; i < n; ++i)
            EXPECT_TRUE(handed.insert(ObjectPoolManager::InstanceView(path, {})).second) << path;
    EXPECT_EQ(handed, seen);
}

}  // namespace
