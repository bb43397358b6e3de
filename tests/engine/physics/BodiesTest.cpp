/*
 * Checks how rigid bodies move by running a known number of 0.02 s steps and comparing velocities
 * and poses with values worked out by hand. Most tests build an object with the fixture's helpers,
 * switch gravity off where it would blur the numbers, and then alternate between changing the body
 * and stepping. Two kinds of effect are kept apart throughout: those visible at once, such as an
 * impulse, and those that need a step or a sync, such as a force or a transform write.
 */
#include "PhysicsFixture.h"

using namespace engine;

TEST_F(PhysicsTest, GravityScaleSetsTheFall) {
    struct Case {
        float scale;
        float expectedVy;  // after 0.5 s
    };
    const Case cases[] = {{1, -9.81f * 0.5f}, {0, 0}, {-1, 9.81f * 0.5f}, {2, -9.81f}};
    std::vector<Rigidbody2D*> bodies;
    for (const Case& c : cases) {
        // The balls stand five units apart so that their falls stay independent.
        auto& go = Make("Ball", {static_cast<float>(bodies.size()) * 5, 0, 0});
        go.AddComponent<CircleCollider2D>();
        auto& rb = Body(go);
        rb.SetGravityScale(c.scale);
        bodies.push_back(&rb);
    }
    // 25 steps of 0.02 s make 0.5 s, so scale 1 gives -9.81 * 0.5 = -4.905 and scale 2 gives
    // -9.81.
    Fixed(25);
    for (std::size_t i = 0; i < bodies.size(); ++i)
        EXPECT_NEAR(bodies[i]->velocity().y, cases[i].expectedVy, 0.01f)
            << "gravity scale " << cases[i].scale;
}

TEST_F(PhysicsTest, ForceActsOverOneFixedStepAndImpulseAtOnce) {
    auto& go = Make("Puck", {0, 0, 0});
    Box(go, {1, 1});
    auto& rb = Body(go);
    rb.SetGravityScale(0);
    rb.SetMass(2);

    rb.AddForce({100, 0});  // 100 N on 2 kg for 0.02 s
    // A force is only stored here; the velocity changes in the next fixed step.
    EXPECT_EQ(rb.velocity(), Vector2::zero());
    Fixed(1);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);
    Fixed(3);
    EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-4f);  // used up, not applied again

    // An impulse needs no step: 4 divided by mass 2 gives 2 straight away.
    rb.AddForce({0, 4}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb.velocity().y, 2.0f, 1e-4f);

    // Set to zero reads back as exactly zero.
    rb.SetVelocity(Vector2::zero());
    EXPECT_EQ(rb.velocity().x, 0.0f);
    EXPECT_EQ(rb.velocity().y, 0.0f);
}

TEST_F(PhysicsTest, TorqueAndAngularVelocityTurnTheTransformUnlessFrozen) {
    auto& go = Make("Spinner", {0, 0, 0});
    Box(go, {1, 1});
    auto& rb = Body(go);
    rb.SetGravityScale(0);
    rb.SetAngularVelocity(90);
    Fixed(50);  // one second
    EXPECT_NEAR(rb.angularVelocity(), 90.0f, 0.5f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, go.transform().eulerAngles().z), 90.0f, 1.0f);

    rb.SetAngularVelocity(0);
    // Only the sign of the spin is checked, as its size depends on the box's inertia.
    rb.AddTorque(1);
    Fixed(1);
    EXPECT_GT(rb.angularVelocity(), 0.0f);

    // Freezing must stop the spin left over from the first torque as well as ignore the new one,
    // since the angle is compared over ten steps.
    rb.SetFreezeRotation(true);
    rb.AddTorque(10);
    const float before = go.transform().eulerAngles().z;
    Fixed(10);
    EXPECT_NEAR(go.transform().eulerAngles().z, before, 1e-3f);
}

TEST_F(PhysicsTest, BodyTypeCanBeSwitchedWhileRunning) {
    auto& go = Make("Bottle", {0, 0, 0});
    Box(go, {1, 1});
    auto& rb = Body(go, RigidbodyType2D::Static);
    Fixed(10);
    EXPECT_EQ(go.transform().position().y, 0.0f);

    rb.SetBodyType(RigidbodyType2D::Dynamic);
    // Ten steps are 0.2 s, a fall of roughly 0.2 units, so the body is well past -0.1.
    Fixed(10);
    EXPECT_LT(go.transform().position().y, -0.1f);

    rb.SetIsKinematic(true);
    EXPECT_TRUE(rb.isKinematic());
    // The speed gained in the fall has to be cleared, because a kinematic body keeps moving at its
    // set velocity even though gravity no longer acts on it.
    rb.SetVelocity({0, 0});
    const float y = go.transform().position().y;
    Fixed(10);
    EXPECT_EQ(go.transform().position().y, y);  // kinematic bodies ignore gravity
}

TEST_F(PhysicsTest, TransformWritesTeleportTheBodyAndPosesAreWrittenBack) {
    auto& go = Make("Bottle", {0, 0, 5});
    Box(go, {1, 1});
    auto& rb = Body(go);
    rb.SetGravityScale(0);
    rb.SetVelocity({1, 0});
    Fixed(50);
    EXPECT_NEAR(go.transform().position().x, 1.0f, 1e-3f);
    EXPECT_EQ(go.transform().position().z, 5.0f);  // depth is kept

    go.transform().SetPosition({5000, 5000, 5});       // parked
    EXPECT_NEAR(rb.position().x, 0.0f + 1.0f, 1e-3f);  // not yet synced
    Physics2D::SyncTransforms();
    EXPECT_EQ(rb.position(), (Vector2{5000, 5000}));
    Fixed(1);
    // The velocity of 1 survives the teleport: one step adds 0.02. The tolerance of 0.01 is small
    // enough to tell that from standing still.
    EXPECT_NEAR(go.transform().position().x, 5000.02f, 1e-2f);

    // Moving a parent moves the body under it.
    auto& parent = Make("Container", {0, 0, 0});
    // Passing false keeps the local pose instead of the world pose. The local x of 1 set next,
    // under a parent at 10, is what gives 11 below.
    go.transform().SetParent(&parent.transform(), false);
    go.transform().SetLocalPosition({1, 1, 0});
    rb.SetVelocity(Vector2::zero());
    parent.transform().SetPosition({10, 0, 0});
    Fixed(1);
    EXPECT_NEAR(rb.position().x, 11.0f, 1e-4f);
    EXPECT_NEAR(go.transform().position().x, 11.0f, 1e-4f);
}

TEST_F(PhysicsTest, SleepWakeAndSimulatedSwitches) {
    auto& go = Make("Bottle", {0, 0, 0});
    Box(go, {1, 1});
    auto& rb = Body(go);
    rb.SetGravityScale(0);
    rb.SetVelocity({1, 0});
    rb.Sleep();
    EXPECT_TRUE(rb.IsSleeping());
    Fixed(10);
    EXPECT_EQ(go.transform().position().x, 0.0f);
    rb.WakeUp();
    // Set again after waking, so the test does not depend on a velocity surviving the sleep.
    rb.SetVelocity({1, 0});
    Fixed(10);
    EXPECT_GT(go.transform().position().x, 0.1f);

    rb.SetSimulated(false);
    const float x = go.transform().position().x;
    Fixed(10);
    EXPECT_EQ(go.transform().position().x, x);
    // A body that is not simulated drops out of queries too, not only out of motion.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({x, 0}, 0.1f).empty());
    rb.SetSimulated(true);
    EXPECT_EQ(Physics2D::OverlapCircleAll({x, 0}, 0.1f).size(), 1u);
}

TEST_F(PhysicsTest, TimeScaleZeroStopsBodiesAndOneResumesThem) {
    auto& go = Make("Bottle", {0, 10, 0});
    go.AddComponent<CircleCollider2D>();
    auto& rb = Body(go);
    rb.SetVelocity({2, 0});
    Fixed(10);
    const Vector3 before = go.transform().position();
    const Vector2 v = rb.velocity();

    Time::SetTimeScale(0);
    // Frames still pass here, but at scale 0 they add no game time, so the pose and velocity must
    // match exactly.
    Fixed(30);
    EXPECT_EQ(go.transform().position(), before);
    EXPECT_EQ(rb.velocity(), v);

    Time::SetTimeScale(1);
    Fixed(10);
    // 0.2 s at speed 2 is 0.4 units, so the old velocity has carried on.
    EXPECT_GT(go.transform().position().x, before.x + 0.3f);
    EXPECT_LT(go.transform().position().y, before.y);
}

TEST_F(PhysicsTest, SlowMotionFixedStepAdvancesInSmallSteps) {
    auto& go = Make("Bottle", {0, 0, 0});
    go.AddComponent<CircleCollider2D>();
    auto& rb = Body(go);
    rb.SetGravityScale(0);
    rb.SetVelocity({1, 0});
    Time::SetTimeScale(0.01f);
    // The step has to shrink along with the time scale. At 0.02 s the 0.01 s of game time would
    // not fill even one step.
    Time::SetFixedDeltaTime(0.001f);
    tw.Step(10, 0.1);  // 1 s of real time is 0.01 s of game time: ten 0.001 s steps
    // Put back by hand, since the fixture's TearDown resets only the physics settings and layer
    // names.
    Time::SetFixedDeltaTime(0.02f);
    Time::SetTimeScale(1);
    EXPECT_NEAR(go.transform().position().x, 0.01f, 1e-3f);
}

TEST_F(PhysicsTest, PooledBodiesComeBackAtRest) {
    auto& go = Make("Bottle", {0, 0, 0});
    Box(go, {1, 1});
    auto& rb = Body(go);
    rb.SetVelocity({5, 5});
    Fixed(2);
    // Switching the object off drops its velocity, while settings such as the gravity scale are
    // kept.
    go.SetActive(false);
    rb.SetGravityScale(0);  // kept while inactive
    go.SetActive(true);
    EXPECT_EQ(rb.velocity(), Vector2::zero());
    EXPECT_EQ(rb.gravityScale(), 0.0f);
    // With gravity scale 0 any motion here could only come from a velocity that outlived the
    // switch.
    Fixed(5);
    EXPECT_EQ(rb.velocity(), Vector2::zero());
}

TEST_F(PhysicsTest, AuthoredMassIsKeptWhateverTheShape) {
    auto& go = Make("Bottle", {0, 0, 0});
    auto& box = Box(go, {4, 4});
    auto& rb = Body(go);
    rb.SetGravityScale(0);
    box.SetSize({0.5f, 0.5f});  // rebuilding the shape must not bring the area mass back
    // At mass 1 this gives 0.5. A mass taken from the new area of 0.25 would give 2 instead.
    rb.AddForce({0, 0.5f}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb.velocity().y, 0.5f, 1e-5f);  // mass 1
    // The call leaves a warning in the log and the mass above zero, so later divisions by it stay
    // defined.
    rb.SetMass(0);                              // refused
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "mass 0 is not allowed"));
    EXPECT_GT(rb.mass(), 0.0f);
}
