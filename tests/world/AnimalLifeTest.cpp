// Landing and running on real physics with the authored animators, and the pool's reuse.
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "tests/world/AnimalFixture.h"
#include "world/animals/AiMotionBase.h"
#include "world/animals/AnimalStateBehaviours.h"
#include "world/animals/CatHandler.h"

namespace animaltest {
namespace {

using AnimalLifeTest = AnimalFixture;

bool Running(const AnimalBaseHandler& a) {
    return !a.falling && !a.bLock;
}

TEST_F(AnimalLifeTest, ReleasedCatFallsLandsAndWalks) {
    Play(1);
    auto* cat = Release<SmallCatHandler>("MeoXanh", {0, 0, 0});
    ASSERT_NE(cat, nullptr);
    ASSERT_TRUE(StepFor(3, [&] { return Running(*cat); })) << "y " << Y(*cat);
    EXPECT_NEAR(Y(*cat), assets::kFloorY + 0.55f, 0.4f);
    const float x0 = X(*cat);
    tw.StepSeconds(1);
    EXPECT_GT(std::abs(X(*cat) - x0), 0.6f);              // walking, about 1 unit a second
    EXPECT_NEAR(Y(*cat), assets::kFloorY + 0.55f, 0.4f);  // on the floor, not hanging
}

// Level 1's bottles carry MeoXanh, so its pool holds parked ones: reuse is shown with another
// kind.
TEST_F(AnimalLifeTest, PooledCatRunsOncePerLandingAndLeavesAtTheEdge) {
    Play(1);
    auto* cat = Release<SmallCatHandler>("MeoDom", {0, 0, 0});
    ASSERT_TRUE(StepFor(3, [&] { return Running(*cat); }));
    ASSERT_TRUE(cat->entryAnim);
    EXPECT_EQ(cat->entryAnim->callbackEndAnim.Count(), 1u);
    // Walks off the field and goes back to the pool.
    ASSERT_TRUE(StepFor(20, [&] { return !cat->InPlay(); }));
    auto* again = Release<SmallCatHandler>("MeoDom", {1, -1, 0});
    ASSERT_EQ(again, cat);
    EXPECT_TRUE(again->falling);
    ASSERT_TRUE(StepFor(3, [&] { return Running(*again); }));
    EXPECT_EQ(again->entryAnim->callbackEndAnim.Count(), 1u);
    EXPECT_FALSE(again->boxCollider->isTrigger());
}

TEST_F(AnimalLifeTest, AnimalBelowTheFieldIsDespawnedOnce) {
    Play(1);
    auto* cat = Release<SmallCatHandler>("MeoDom", {9.5f, 0, 0});
    ASSERT_TRUE(cat);
    cat->transform().SetPosition({10.01f, 0, 0});
    tw.Step();
    EXPECT_FALSE(cat->InPlay());
    cat->OnDespawn();  // a second despawn does nothing
    auto* again = Release<SmallCatHandler>("MeoDom", {0, 0, 0});
    auto* other = Release<SmallCatHandler>("MeoDom", {1, 0, 0});
    EXPECT_EQ(again, cat);
    EXPECT_NE(other, cat);
}

}  // namespace
}  // namespace animaltest
