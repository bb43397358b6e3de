/*
 * Times one physics step of the same settled pile of boxes twice, through the engine's
 * PhysicsWorld and on a bare b2World, so the difference shows what the engine adds. Both runs take
 * their layout from Spot and kWalls, turn sleeping off, settle for the same number of steps and
 * then time single steps of kDt. The contact counters reported at the end help to check that the
 * two piles are comparable.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// 300 boxes of 0.5 x 0.5 (mass 1) dropped in rows into a walled pit; after a settling time the
// pile is measured step by step, with sleeping off so that every body and contact stays live.
constexpr int kBodies = 300;
constexpr int kColumns = 20;
constexpr float kBox = 0.5f;
constexpr float kDt = 0.02f;
// 250 steps of 0.02 s give the pile 5 s to settle.
constexpr int kSettleSteps = 250;

// Integer division gives the row and the remainder the column; odd rows shift by 0.05 so boxes do
// not stack exactly. Box 25 is column 5 of row 1, at x = -5.7 + 3.0 + 0.05 = -2.65 and y = 1.6.
// The 0.6 spacing leaves gaps of 0.1 between boxes.
b2Vec2 Spot(int i) {
    return {-5.7f + 0.6f * static_cast<float>(i % kColumns) +
                0.05f * static_cast<float>((i / kColumns) % 2),
            1.0f + 0.6f * static_cast<float>(i / kColumns)};
}

// Centre and full size; the bare run halves w and h to get its corners.
struct Wall {
    float x, y, w, h;
};
// The floor's top lies at y = 0 and the side walls' inner faces at x = -6 and 6. The start grid
// spans -5.95 to 6.0, so a wider spacing or more columns would start boxes inside a wall.
constexpr Wall kWalls[] = {{0, -0.5f, 14, 1}, {-6.5f, 10, 1, 22}, {6.5f, 10, 1, 22}};

// Counts what a game handler would look at.
struct ContactCounter : Behaviour {
    int contacts = 0;
    void OnCollisionEnter2D(Collision2D& c) override { contacts += c.contactCount; }
    void OnCollisionStay2D(Collision2D& c) override { contacts += c.contactCount; }
};

void EngineStep(benchmark::State& state) {
    TestWorld tw;
    for (const Wall& w : kWalls) {
        auto& go = tw.world().CreateGameObject("Wall");
        go.transform().SetPosition({w.x, w.y, 0});
        go.AddComponent<BoxCollider2D>().SetSize({w.w, w.h});
    }
    for (int i = 0; i < kBodies; ++i) {
        auto& go = tw.world().CreateGameObject("Box");
        const b2Vec2 p = Spot(i);
        go.transform().SetPosition({p.x, p.y, 0});
        go.AddComponent<Rigidbody2D>();
        go.AddComponent<BoxCollider2D>().SetSize({kBox, kBox});
        // The bare run has no counterpart, so the time Simulate spends delivering contact
        // callbacks counts as engine cost.
        go.AddComponent<ContactCounter>();
    }
    PhysicsWorld& physics = tw.world().Service<PhysicsWorld>();
    physics.box2d().SetAllowSleeping(false);
    // Simulate is called directly rather than through a world step, which keeps the rest of a
    // frame out of the timing.
    for (int i = 0; i < kSettleSteps; ++i)
        physics.Simulate(kDt);
    for (auto _ : state)
        physics.Simulate(kDt);
    state.counters["contacts"] = static_cast<double>(physics.box2d().GetContactCount());
    state.counters["touching"] = static_cast<double>(physics.contactPairCount());
}

void BareBox2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0, -9.81f));
    world.SetAllowSleeping(false);
    for (const Wall& w : kWalls) {
        b2BodyDef def;
        def.position.Set(w.x, w.y);
        const b2Vec2 corners[4] = {
            {-w.w / 2, -w.h / 2}, {w.w / 2, -w.h / 2}, {w.w / 2, w.h / 2}, {-w.w / 2, w.h / 2}};
        b2PolygonShape shape;
        shape.Set(corners, 4);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.friction = 0.4f;
        // CreateFixture clones the shape, so the local one may go out of scope. The body type is
        // left at Box2D's default, static.
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kBodies; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = Spot(i);
        // The same outline, in the same order, as the engine's box collider builds it.
        const float h = kBox / 2;
        const b2Vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        b2PolygonShape shape;
        shape.Set(corners, 4);
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.density = 1.0f / (kBox * kBox);  // mass 1, as the engine's authored mass
        fd.friction = 0.4f;
        bodies.push_back(world.CreateBody(&def));
        bodies.back()->CreateFixture(&fd);
    }
    for (int i = 0; i < kSettleSteps; ++i)
        world.Step(kDt, 8, 3);
    for (auto _ : state)
        world.Step(kDt, 8, 3);
    state.counters["contacts"] = static_cast<double>(world.GetContactCount());
}

}  // namespace

// A fixed count makes both runs simulate the same 40 s after settling, so their final contact
// counters describe the same moment.
BENCHMARK(BareBox2DStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(EngineStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);
