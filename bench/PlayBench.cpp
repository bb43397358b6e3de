// A busy level's frame beside a bare Box2D step of the same bodies, its heap allocations per
// frame, and a whole Arcade level run headless against real time and memory.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/CountingAllocator.h"
#include "bench/PlayScene.h"
#include "data/ObjectPoolManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "play/GamePlayManager.h"
#include "play/GameResultManager.h"
#include "play/machines/LaunchPhysics.h"
#include "play/machines/MachineContainer.h"
#include "world/animals/CatHandler.h"
#include "world/bottles/BottleHanlder.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kBusyLevel = 30;
constexpr std::uint64_t kSeed = 2026;
constexpr int kBottles = 60;
constexpr int kAnimals = 20;
// Frames between putting the field back as it was, so the bottles never come down.
constexpr int kHoldFrames = 30;
constexpr double kDt = 1.0 / 60.0;
// As the engine's physics world steps.
constexpr int kVelocityIterations = 8, kPositionIterations = 3;

const char* const kBottleKinds[] = {"bottleMeoXanh", "bottleMeoCu", "bottleMeoDom",
                                    "bottleMeoGau",  "bottleStar1", "bottleMeoTrang"};
const char* const kCats[] = {"MeoXanh", "MeoDom", "MeoCu", "MeoGau", "MeoTrang"};

// Where a body was, so it can be put back.
struct Pose {
    engine::Rigidbody2D* body;
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector2 velocity;
    float spin;
};

// Level 30's scene in play with its machines held, 60 bottles in flight and 20 cats on the
// floor; Hold() puts every bottle and cat back where they were, with the level clock.
class BusyLevel {
  public:
    BusyLevel() : scene_(kBusyLevel, kSeed) {
        GamePlayManager& gpm = scene_.gpm();
        if (gpm.machineController) gpm.machineController->PauseAllMachine();
        for (int i = 0; i < kAnimals; ++i) {
            const float x = -4.5f + 9.0f * static_cast<float>(i) / (kAnimals - 1);
            if (CatHandler* cat = scene_.Release(kCats[i % 5], {x, 0, 0})) Keep(*cat);
        }
        scene_.world().StepSeconds(3);  // landed and walking
        // Fired in waves across the field, as machines fire, so they spread over the view.
        const float bottom = LaunchPhysics::kViewBottom - 0.5f;
        constexpr int kWaves = 6, kPerWave = kBottles / kWaves;
        for (int w = 0; w < kWaves; ++w) {
            for (int i = 0; i < kPerWave; ++i) {
                const float x = -5.0f + 10.0f * (static_cast<float>(i) + 0.5f * (w % 2)) / kPerWave;
                const int n = w * kPerWave + i;
                BottleHanlder* b = scene_.Launch(kBottleKinds[n % 6], {x, bottom, 0},
                                                 engine::Vector3{-x * 0.015f, 1, 0}.normalized(),
                                                 880 + 30.0f * static_cast<float>((n * 7) % 6));
                if (b) Keep(*b);
            }
            scene_.world().Step(8);
        }
        for (Pose& p : poses_) {
            p.position = p.body->transform().position();
            p.rotation = p.body->transform().rotation();
            p.velocity = p.body->velocity();
            p.spin = p.body->angularVelocity();
        }
    }

    void Frame() { scene_.world().Step(1, kDt); }
    void Hold() {
        fewestBottles_ = std::min(fewestBottles_, Bottles());
        fewestCats_ = std::min(fewestCats_, Cats());
        for (const Pose& p : poses_) {
            p.body->transform().SetPosition(p.position);
            p.body->transform().SetRotation(p.rotation);
            p.body->SetVelocity(p.velocity);
            p.body->SetAngularVelocity(p.spin);
        }
        if (GameResultManager* rules = scene_.gpm().resultManager.get())
            rules->timeReadyStart += static_cast<float>(kHoldFrames * kDt);
    }
    int Bottles() const { return InPlay<BottleHanlder>(); }
    int Cats() const { return InPlay<CatHandler>(); }
    // The fewest in play seen just before the field was put back.
    int fewestBottles() const { return fewestBottles_; }
    int fewestCats() const { return fewestCats_; }
    benchplay::PlayScene& scene() { return scene_; }
    b2World& box2d() { return scene_.world().world().Service<engine::PhysicsWorld>().box2d(); }

  private:
    void Keep(engine::Component& c) {
        if (auto* rb = c.GetComponent<engine::Rigidbody2D>()) poses_.push_back({rb, {}, {}, {}, 0});
    }
    template <typename T>
    int InPlay() const {
        int n = 0;
        for (const T* t : ObjectPoolManager::Instance()->gameObject().GetComponentsInChildren<T>())
            n += t->gameObject().activeInHierarchy();
        return n;
    }

    benchplay::PlayScene scene_;
    std::vector<Pose> poses_;
    int fewestBottles_ = kBottles, fewestCats_ = kAnimals;
};

// One bare Box2D body as the level's world holds it, and where it was.
struct BareBody {
    b2Body* body;
    b2Vec2 position;
    float angle;
    b2Vec2 velocity;
    float spin;
};

// The level world's bodies copied into a world of their own: same shapes, poses, velocities.
std::vector<BareBody> CopyBodies(b2World& from, b2World& to) {
    std::vector<BareBody> out;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.allowSleep = b->IsSleepingAllowed();
        def.awake = b->IsAwake();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.enabled = b->IsEnabled();
        def.gravityScale = b->GetGravityScale();
        b2Body* copy = to.CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.density = f->GetDensity();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            fd.userData.pointer = reinterpret_cast<std::uintptr_t>(f);  // the original
            copy->CreateFixture(&fd);
        }
        b2MassData mass;
        b->GetMassData(&mass);
        if (def.type == b2_dynamicBody) copy->SetMassData(&mass);
        out.push_back({copy, def.position, def.angle, def.linearVelocity, def.angularVelocity});
    }
    return out;
}

// The level's layer matrix, asked through the original fixtures: the rule a bare Box2D game
// would give its own contact filter.
class SameLayerRules final : public b2ContactFilter {
  public:
    explicit SameLayerRules(const engine::PhysicsWorld& game) : game_(game) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return b2ContactFilter::ShouldCollide(a, b) &&
               game_.ShouldCollide(*reinterpret_cast<const b2Fixture*>(a->GetUserData().pointer),
                                   *reinterpret_cast<const b2Fixture*>(b->GetUserData().pointer));
    }

  private:
    const engine::PhysicsWorld& game_;
};

double bareStepNs = 0;  // the bare step's time in this run, for the frame's ratio

void BM_BusyLevelBareBox2D(benchmark::State& state) {
    BusyLevel level;
    b2World& game = level.box2d();
    b2World bare(game.GetGravity());
    SameLayerRules rules(level.scene().world().world().Service<engine::PhysicsWorld>());
    bare.SetContactFilter(&rules);
    bare.SetAllowSleeping(game.GetAllowSleeping());
    bare.SetContinuousPhysics(game.GetContinuousPhysics());
    std::vector<BareBody> bodies = CopyBodies(game, bare);
    const float dt = engine::Time::fixedDeltaTime();
    int steps = 0;
    Clock::duration spent{};
    for (auto _ : state) {
        const auto start = Clock::now();
        bare.Step(dt, kVelocityIterations, kPositionIterations);
        spent += Clock::now() - start;
        if (++steps % kHoldFrames == 0) {
            state.PauseTiming();
            for (const BareBody& b : bodies) {
                b.body->SetTransform(b.position, b.angle);
                b.body->SetLinearVelocity(b.velocity);
                b.body->SetAngularVelocity(b.spin);
            }
            state.ResumeTiming();
        }
    }
    bareStepNs = std::chrono::duration<double, std::nano>(spent).count() / steps;
    state.counters["bodies"] = static_cast<double>(bare.GetBodyCount());
    state.counters["contacts"] = static_cast<double>(bare.GetContactCount());
}

void BM_BusyLevelFrame(benchmark::State& state) {
    BusyLevel level;
    // The first two laps of the hold meet the contact pairs the held field makes: the physics
    // contact table grows to its size there, once a level. Counted apart from quiet frames.
    constexpr int kWarmFrames = 2 * kHoldFrames;
    const std::uint64_t warmBefore = benchalloc::Allocations();
    for (int i = 1; i <= kWarmFrames; ++i) {
        level.Frame();
        if (i % kHoldFrames == 0) level.Hold();
    }
    state.counters["allocs_warm_up_frame"] =
        static_cast<double>(benchalloc::Allocations() - warmBefore) / kWarmFrames;
    std::uint64_t allocs = 0;
    int frames = 0;
    Clock::duration spent{};
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Allocations();
        const auto start = Clock::now();
        level.Frame();
        spent += Clock::now() - start;
        allocs += benchalloc::Allocations() - before;
        if (++frames % kHoldFrames == 0) {
            state.PauseTiming();
            level.Hold();
            state.ResumeTiming();
        }
    }
    const double frameNs = std::chrono::duration<double, std::nano>(spent).count() / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
    state.counters["bottles"] = level.fewestBottles();
    state.counters["cats"] = level.fewestCats();
    state.counters["bodies"] = static_cast<double>(level.box2d().GetBodyCount());
    state.counters["steps_per_frame"] = kDt / engine::Time::fixedDeltaTime();
    if (bareStepNs > 0) state.counters["x_bare_step"] = frameNs / bareStepNs;

    // Frames in which a bottle is sliced (its cat comes out) and another is fired.
    constexpr int kBusyFrames = 20;
    std::uint64_t busyAllocs = 0;
    level.Hold();
    std::vector<BottleHanlder*> flying =
        ObjectPoolManager::Instance()->gameObject().GetComponentsInChildren<BottleHanlder>();
    for (int i = 0; i < kBusyFrames && i < static_cast<int>(flying.size()); ++i) {
        const std::uint64_t before = benchalloc::Allocations();
        flying[static_cast<std::size_t>(i)]->OnHit(engine::Vector2{1, 0});
        level.scene().Launch(kBottleKinds[i % 6], {0, LaunchPhysics::kViewBottom - 0.5f, 0},
                             {0, 1, 0}, 900);
        level.Frame();
        busyAllocs += benchalloc::Allocations() - before;
    }
    state.counters["allocs_spawn_crash_frame"] = static_cast<double>(busyAllocs) / kBusyFrames;
}

// Every half second a short swipe through a bottle in view that is not a bomb, the way a
// player aims; a level ends early only when a bomb is caught anyway.
class Swiper {
  public:
    void Frame() {
        constexpr int kPeriod = 30, kMoves = 4;
        const int phase = frame_++ % kPeriod;
        if (phase == 0 && !Aim()) frame_ += kMoves;  // nothing to aim at: wait
        if (phase > kMoves) return;
        const engine::Vector3 s = benchplay::PlayScene::Screen(
            {aim_.x - 1.2f + 2.4f * static_cast<float>(phase) / kMoves, aim_.y, 0});
        auto& in = engine::InputSystem::Current();
        if (phase == 0)
            in.InjectPointerDown({s.x, s.y});
        else if (phase == kMoves)
            in.InjectPointerUp({s.x, s.y});
        else
            in.InjectPointerMove({s.x, s.y});
    }

  private:
    bool Aim() {
        const std::vector<BottleHanlder*> bottles =
            ObjectPoolManager::Instance()->gameObject().GetComponentsInChildren<BottleHanlder>();
        const auto nearBomb = [&](engine::Vector3 p) {
            for (BottleHanlder* b : bottles) {
                const engine::Vector3 q = b->transform().position();
                if (b->gameObject().activeInHierarchy() &&
                    b->GetUsefulFeature() == eUseful::Harmful && std::abs(q.x - p.x) < 2.5f &&
                    std::abs(q.y - p.y) < 1.8f)
                    return true;
            }
            return false;
        };
        for (BottleHanlder* b : bottles) {
            const engine::Vector3 p = b->transform().position();
            // Clear of the HUD's buttons at the top and the screen's edges.
            const bool field = std::abs(p.x) < LaunchPhysics::kViewHalfWidth - 1.4f &&
                               p.y > LaunchPhysics::kViewBottom + 2 &&
                               p.y < LaunchPhysics::kViewTop - 3;
            if (b->gameObject().activeInHierarchy() && field &&
                b->GetUsefulFeature() != eUseful::Harmful && !nearBomb(p)) {
                aim_ = p;
                return true;
            }
        }
        return false;
    }
    int frame_ = 0;
    engine::Vector3 aim_;
};

double MaxRssMb() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_maxrss) / 1024.0;
}

// Level 30 (Arcade, 90 s) from its scene's set-up to its end, swiped at, frame by frame.
void BM_ArcadeLevelRun(benchmark::State& state) {
    constexpr double kLimit = 300;  // seconds of play at most, should the level not end
    for (auto _ : state) {
        benchalloc::ResetPeak();
        const std::size_t heapBefore = benchalloc::LiveBytes();
        const auto start = Clock::now();
        GamePlayManager::gameMode = GameMode::Arcade;
        double played = 0;
        {
            benchplay::PlayScene scene(kBusyLevel, kSeed);
            Swiper swiper;
            while (scene.gpm().isRun && played < kLimit) {
                swiper.Frame();
                scene.world().Step(1, kDt);
                played += kDt;
            }
            state.counters["level_clock"] =
                scene.gpm().resultManager ? scene.gpm().resultManager->timeRun : -1;
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["played_s"] = played;
        state.counters["x_real_time"] = played / wall;
        state.counters["peak_heap_MB"] =
            static_cast<double>(benchalloc::PeakBytes() - heapBefore) / (1024.0 * 1024.0);
    }
    state.counters["max_rss_MB"] = MaxRssMb();
}

}  // namespace

// The whole run first, so the process's peak resident size is the level's.
BENCHMARK(BM_ArcadeLevelRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyLevelBareBox2D)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMicrosecond);
