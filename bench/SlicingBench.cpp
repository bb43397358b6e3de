// One finger-move event's slicing query (overlap circle r 0.25 on the bottle layer, one entry
// per object, bottles keyed by id) over a field of 60 bottles, beside Box2D's own AABB query
// plus exact overlap test of the same circle against the same shapes.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"
#include "play/ZQPlayerController.h"
#include "world/bottles/BottleHanlder.h"

namespace {

constexpr int kBottles = 60;
constexpr float kRadius = 0.4f;
constexpr int kLayer = 12;

// Lays the bottles out in 6 rows of 10, the integer division picking the row: bottle 0 is at
// (-4.5, -4.0) and bottle 59 at (3.6, 3.0).
b2Vec2 Spot(int i) {
    return {-4.5f + 0.9f * static_cast<float>(i % 10), -4.0f + 1.4f * static_cast<float>(i / 10)};
}

// The finger sweeps along a row and across gaps: hits on some events, none on others.
b2Vec2 Finger(int step) {
    // The column repeats after 40 steps and the row after 6, so the path repeats after 120. Step 3
    // gives x = -4.08, which is 0.42 and 0.48 from two bottles and hits both; step 38 gives 4.32,
    // 0.72 past the last column, and hits none.
    const int i = step % 40;
    return {-4.8f + 0.24f * static_cast<float>(i), -4.0f + 1.4f * static_cast<float>(step % 6)};
}

void EngineSliceQuery(benchmark::State& state) {
    engine::TestWorld tw;
    // The layer gets the name the controller uses for bottles, and each object below is put on
    // that layer.
    engine::LayerMask::SetLayerName(kLayer, ZQPlayerController::kBottleLayer);
    for (int i = 0; i < kBottles; ++i) {
        auto& go = tw.world().CreateGameObject("Bottle");
        go.SetLayer(kLayer);
        const b2Vec2 p = Spot(i);
        go.transform().SetPosition({p.x, p.y, 0});
        go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        go.AddComponent<engine::CircleCollider2D>().SetRadius(kRadius);
        // Ids must differ, because bottles sharing one would collapse into a single map entry and
        // lower the count.
        go.AddComponent<BottleHanlder>().generateID = 8000 + i;
    }
    auto& player = tw.world().CreateGameObject("Player").AddComponent<ZQPlayerController>();
    // Stepping here keeps the first step's work out of the timed loop.
    tw.Step(1);
    int step = 0;
    std::size_t found = 0;
    ZQPlayerController::BottleMap bottles;
    for (auto _ : state) {
        const b2Vec2 f = Finger(step++);
        player.FindBottles({f.x, f.y}, bottles);
        found += bottles.size();
        benchmark::DoNotOptimize(bottles.data());
    }
    state.counters["found/event"] = static_cast<double>(found) / static_cast<double>(step);
}

// Same field and finger path as EngineSliceQuery but with no player: the physics call runs alone,
// so the gap between the two results is what FindBottles adds.
void EngineOverlapOnly(benchmark::State& state) {
    engine::TestWorld tw;
    engine::LayerMask::SetLayerName(kLayer, ZQPlayerController::kBottleLayer);
    for (int i = 0; i < kBottles; ++i) {
        auto& go = tw.world().CreateGameObject("Bottle");
        go.SetLayer(kLayer);
        const b2Vec2 p = Spot(i);
        go.transform().SetPosition({p.x, p.y, 0});
        go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        go.AddComponent<engine::CircleCollider2D>().SetRadius(kRadius);
        go.AddComponent<BottleHanlder>().generateID = 8000 + i;
    }
    tw.Step(1);
    int step = 0;
    for (auto _ : state) {
        const b2Vec2 f = Finger(step++);
        // The last argument is a bit mask, not a layer index: layer 12 becomes 4096.
        auto c = engine::Physics2D::OverlapCircleAll({f.x, f.y}, 0.25f, 1 << kLayer);
        benchmark::DoNotOptimize(c.data());
    }
}
BENCHMARK(EngineOverlapOnly)->Unit(benchmark::kNanosecond);

// Narrows the candidates of a box query to real overlaps. It keeps only a reference to the circle,
// so the circle must outlive the query.
class Collect : public b2QueryCallback {
  public:
    explicit Collect(const b2CircleShape& circle) : circle_(circle) {}
    bool ReportFixture(b2Fixture* fixture) override {
        const b2Transform& xf = fixture->GetBody()->GetTransform();
        // A box can overlap where the circle does not, for instance at its corners, hence the
        // exact test. The circle's centre is already in world coordinates, so its own transform is
        // the identity.
        if (b2TestOverlap(&circle_, 0, fixture->GetShape(), 0, identity_, xf))
            hits.push_back(fixture);
        // True asks Box2D for the next candidate; false would end the query at the first one.
        return true;
    }
    std::vector<b2Fixture*> hits;

  private:
    const b2CircleShape& circle_;
    b2Transform identity_{b2Vec2(0, 0), b2Rot(0)};
};

void Box2DQueryAndOverlap(benchmark::State& state) {
    b2World world(b2Vec2(0, -9.81f));
    for (int i = 0; i < kBottles; ++i) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position = Spot(i);
        // A local shape is enough, since CreateFixture clones it.
        b2CircleShape shape;
        shape.m_radius = kRadius;
        b2FixtureDef fd;
        fd.shape = &shape;
        fd.isSensor = true;
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    world.Step(0.02f, 8, 3);
    int step = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const b2Vec2 f = Finger(step++);
        b2CircleShape circle;
        circle.m_radius = 0.25f;
        circle.m_p = f;
        Collect collect(circle);
        b2AABB box;
        // The smallest box around the circle, so no overlapping fixture is missed.
        box.lowerBound = f - b2Vec2(0.25f, 0.25f);
        box.upperBound = f + b2Vec2(0.25f, 0.25f);
        world.QueryAABB(&collect, box);
        found += collect.hits.size();
        benchmark::DoNotOptimize(collect.hits.data());
    }
    // Each body has one fixture, so this average counts bottles and can be compared with
    // EngineSliceQuery's.
    state.counters["found/event"] = static_cast<double>(found) / static_cast<double>(step);
}

}  // namespace

BENCHMARK(Box2DQueryAndOverlap)->Unit(benchmark::kNanosecond);
BENCHMARK(EngineSliceQuery)->Unit(benchmark::kNanosecond);
