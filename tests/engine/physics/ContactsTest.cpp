/*
 * Checks which contact callbacks objects receive, and when, as colliders meet, overlap and part.
 * Each test places colliders, hangs a ContactRecorder on one or both objects, steps the world and
 * compares the recorded strings. Folded is used where the order matters but the number of stays
 * does not, and Count where the exact number does. Later tests change layers, flags or lifetimes
 * in the middle of a contact and look for the exit and enter events that must follow.
 */
#include "PhysicsFixture.h"

using namespace engine;

TEST_F(PhysicsTest, FallingBodyLandsOnFloorWithEnterThenStay) {
    auto& floor = Make("Floor", {0, 0, 0});
    Box(floor, {10, 1});
    auto& crate = Make("Crate", {0, 3, 0});
    Box(crate, {1, 1});
    auto& rb = Body(crate);
    auto& rec = crate.AddComponent<ContactRecorder>();
    auto& floorRec = floor.AddComponent<ContactRecorder>();

    tw.StepSeconds(3.0);

    // Half the floor's height plus half the crate's is 0.5 + 0.5 = 1, the height of the crate's
    // centre at rest.
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.05f);  // resting on the floor's top at 0.5
    EXPECT_NEAR(rb.velocity().y, 0.0f, 0.05f);
    ASSERT_GE(rec.events.size(), 2u);
    EXPECT_EQ(rec.Folded(),
              (std::vector<std::string>{"CollisionEnter:Floor", "CollisionStay:Floor"}));
    EXPECT_EQ(floorRec.Folded(),
              (std::vector<std::string>{"CollisionEnter:Crate", "CollisionStay:Crate"}));
    // The normal seen by the crate points from the floor up towards it.
    EXPECT_NEAR(rec.lastNormal.y, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, StayIsReportedOnEveryFixedStep) {
    auto& a = Make("A", {0, 0, 0});
    Box(a, {1, 1}, true);
    auto& b = Make("B", {0.2f, 0, 0});
    Box(b, {1, 1});
    // Without gravity B stays inside A, so the overlap lasts for the whole test.
    Body(b).SetGravityScale(0);
    auto& rec = a.AddComponent<ContactRecorder>();
    // The first step reports only the enter. Each of the five after it reports one stay, which
    // gives the counts 1 and 5.
    Fixed(1);
    Fixed(5);
    EXPECT_EQ(rec.Count("TriggerEnter:B"), 1);
    EXPECT_EQ(rec.Count("TriggerStay:B"), 5);
}

TEST_F(PhysicsTest, KinematicTriggerCrossingStaticTriggerEntersStaysAndExitsOnce) {
    auto& gate = Make("Gate", {0, 0, 0});
    Box(gate, {1, 1}, true);
    auto& gateRec = gate.AddComponent<ContactRecorder>();
    auto& mover = Make("Mover", {-3, 0, 0});
    Box(mover, {1, 1}, true);
    auto& rb = Body(mover, RigidbodyType2D::Kinematic);
    // At 3 units per second for 2.5 s the mover goes from -3 to about 4.5. The unit boxes overlap
    // only while its centre is between -1 and 1, so it passes right through the gate.
    rb.SetVelocity({3, 0});
    auto& rec = mover.AddComponent<ContactRecorder>();

    tw.StepSeconds(2.5);

    EXPECT_GT(mover.transform().position().x, 2.0f);
    EXPECT_EQ(rec.Folded(), (std::vector<std::string>{"TriggerEnter:Gate", "TriggerStay:Gate",
                                                      "TriggerExit:Gate"}));
    EXPECT_EQ(gateRec.Folded(), (std::vector<std::string>{"TriggerEnter:Mover", "TriggerStay:Mover",
                                                          "TriggerExit:Mover"}));
}

TEST_F(PhysicsTest, KinematicSolidBodyTriggersAStaticTriggerButNotASolidWall) {
    auto& zone = Make("Zone", {0, 0, 0});
    Box(zone, {1, 1}, true);
    // The wall fills the same space as the zone, so the mover overlaps both. Only the zone may
    // show up in the record, as a kinematic body and a static solid make no collision.
    auto& wall = Make("Wall", {0, 0, 0});
    Box(wall, {1, 1});
    auto& mover = Make("Mover", {0.3f, 0, 0});
    Box(mover, {1, 1});
    Body(mover, RigidbodyType2D::Kinematic);
    auto& rec = mover.AddComponent<ContactRecorder>();
    Fixed(2);
    EXPECT_EQ(rec.Folded(), (std::vector<std::string>{"TriggerEnter:Zone", "TriggerStay:Zone"}));
}

struct MatrixCase {
    const char* name;
    bool trigger;
    bool ignore;
    int expectedEnters;
};

class LayerMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(LayerMatrixTest, IgnoredLayerPairMakesNoContact) {
    const MatrixCase& c = GetParam();
    // Called for both values, so each case sets the state of the pair itself instead of relying on
    // a default.
    Physics2D::IgnoreLayerCollision(8, 9, c.ignore);
    auto& floor = Make("Floor", {0, 0, 0});
    floor.SetLayer(8);
    Box(floor, {10, 1}, c.trigger);
    auto& crate = Make("Crate", {0, 2, 0});
    crate.SetLayer(9);
    Box(crate, {1, 1});
    Body(crate);
    auto& rec = crate.AddComponent<ContactRecorder>();
    // The crate's underside starts one unit above the floor's top and needs about 0.45 s to reach
    // it, so 1.5 s leaves ample time to land or fall through.
    tw.StepSeconds(1.5);
    const std::string enter = c.trigger ? "TriggerEnter:Floor" : "CollisionEnter:Floor";
    EXPECT_EQ(rec.Count(enter), c.expectedEnters);
    // A trigger never holds the crate up, so falling through proves something only for the solid
    // floor.
    if (c.ignore && !c.trigger) {
        EXPECT_LT(crate.transform().position().y, -1.0f);  // fell through
    }
}

// The name function gives readable test names. GoogleTest requires them to be unique and allows
// only letters, digits and underscores, so a new case needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Pairs, LayerMatrixTest,
                         ::testing::Values(MatrixCase{"Collision", false, false, 1},
                                           MatrixCase{"CollisionIgnored", false, true, 0},
                                           MatrixCase{"Trigger", true, false, 1},
                                           MatrixCase{"TriggerIgnored", true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ChangingALayerOrTheMatrixRefiltersLiveContacts) {
    // Set before there is any contact. Both objects start on layer 0, so the rule has no effect
    // until the probe moves to layer 12.
    Physics2D::IgnoreLayerCollision(0, 12);
    auto& zone = Make("Zone", {0, 0, 0});
    Box(zone, {2, 2}, true);
    auto& probe = Make("Probe", {0, 0, 0});
    Box(probe, {1, 1});
    Body(probe).SetGravityScale(0);
    auto& rec = probe.AddComponent<ContactRecorder>();
    Fixed(2);
    ASSERT_EQ(rec.Count("TriggerEnter:Zone"), 1);

    // The objects still overlap, but the pair is now ignored, so the contact must end as if they
    // had parted.
    probe.SetLayer(12);
    Fixed(2);
    EXPECT_EQ(rec.Count("TriggerExit:Zone"), 1);

    // Passing false lifts the rule, and the overlap that was there all along starts a new contact:
    // the second enter in total.
    Physics2D::IgnoreLayerCollision(0, 12, false);
    Fixed(2);
    EXPECT_EQ(rec.Count("TriggerEnter:Zone"), 2);
}

TEST_F(PhysicsTest, SwitchingAColliderOffEndsItsContactsAtOnce) {
    auto& zone = Make("Zone", {0, 0, 0});
    auto& zoneCollider = Box(zone, {2, 2}, true);
    auto& probe = Make("Probe", {0, 0, 0});
    Box(probe, {1, 1});
    Body(probe).SetGravityScale(0);
    auto& rec = probe.AddComponent<ContactRecorder>();
    Fixed(2);
    // The exit arrives inside this call; no step is run before the check below.
    zoneCollider.SetEnabled(false);
    EXPECT_EQ(rec.Count("TriggerExit:Zone"), 1);
    Fixed(2);
    // The single stay comes from the second step of the first Fixed(2). While the collider is off,
    // none are added.
    EXPECT_EQ(rec.Count("TriggerStay:Zone"), 1);
    zoneCollider.SetEnabled(true);
    Fixed(1);
    EXPECT_EQ(rec.Count("TriggerEnter:Zone"), 2);

    // Destroying the other party mid-contact tells the survivor once, and nothing dangles.
    tw.world().DestroyImmediate(zone);
    EXPECT_EQ(rec.Count("TriggerExit:Zone"), 2);
    Fixed(2);
    EXPECT_EQ(rec.Count("TriggerExit:Zone"), 2);
}

TEST_F(PhysicsTest, TogglingIsTriggerTurnsACollisionIntoATrigger) {
    auto& floor = Make("Floor", {0, 0, 0});
    auto& floorCollider = Box(floor, {10, 1});
    auto& crate = Make("Crate", {0, 1, 0});
    Box(crate, {1, 1});
    Body(crate);
    auto& rec = crate.AddComponent<ContactRecorder>();
    // The crate starts with its underside exactly at the floor's top, so it touches almost at once
    // and has half a second to settle.
    tw.StepSeconds(0.5);
    ASSERT_EQ(rec.Count("CollisionEnter:Floor"), 1);
    // The change ends one kind of contact and starts the other, so the crate sees a collision exit
    // and a trigger enter for the same floor.
    floorCollider.SetIsTrigger(true);
    tw.StepSeconds(0.1);
    EXPECT_EQ(rec.Count("CollisionExit:Floor"), 1);
    EXPECT_EQ(rec.Count("TriggerEnter:Floor"), 1);
    tw.StepSeconds(1.0);
    EXPECT_LT(crate.transform().position().y, 0.0f);  // no longer held up
}

TEST_F(PhysicsTest, ACallbackThatDestroysItsOwnObjectStopsFurtherCallbacks) {
    struct SelfDestruct : Behaviour {
        int calls = 0;
        void OnTriggerEnter2D(Collider2D&) override {
            ++calls;
            // This destroys the component whose method is running, so nothing of it may be touched
            // afterwards. The count is raised first for that reason.
            gameObject().world().DestroyImmediate(gameObject());
        }
    };
    auto& zone = Make("Zone", {0, 0, 0});
    Box(zone, {2, 2}, true);
    auto& zoneRec = zone.AddComponent<ContactRecorder>();
    auto& probe = Make("Probe", {0, 0, 0});
    Box(probe, {1, 1});
    Body(probe).SetGravityScale(0);
    Ref<SelfDestruct> sd(probe.AddComponent<SelfDestruct>());
    // The probe is gone within the first step. The zone therefore gets an enter and an exit with
    // no stay between them, and the Ref reads as empty.
    Fixed(3);
    EXPECT_FALSE(sd);
    EXPECT_EQ(zoneRec.Folded(),
              (std::vector<std::string>{"TriggerEnter:Probe", "TriggerExit:Probe"}));
}
