/*
 * Builds particle systems with short durations and lifetimes, steps a TestWorld and checks when
 * they emit, play, pause and stop. Make() returns a system on an inactive object, so a test can
 * finish the settings before activating it, which starts the system unless playOnAwake is off. A
 * system counts as playing until its emission is over and its last particle has died.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

class ParticleTest : public ::testing::Test {
  protected:
    ParticleTest() { tw.Step(); }
    ParticleSystem& Make(const char* name, float duration, float lifetime, bool loop,
                         Transform* parent = nullptr) {
        GameObject& go = tw.world().CreateGameObject(name, parent);
        go.SetActive(false);
        ParticleSystem& p = go.AddComponent<ParticleSystem>();
        p.main().duration = duration;
        p.main().startLifetime = lifetime;
        p.main().loop = loop;
        // A fixed seed gives the same particles on each run.
        p.randomSeed = 7;
        return p;
    }
    TestWorld tw;
};

TEST_F(ParticleTest, AOneShotSystemStopsItselfOnceItsDurationAndLastParticleAreOver) {
    ParticleSystem& p = Make("burst", 1.0f, 0.5f, false);
    p.main().stopAction = ParticleSystemStopAction::Disable;
    p.gameObject().SetActive(true);  // plays on activation
    EXPECT_TRUE(p.isPlaying());
    tw.StepSeconds(0.5, 0.1);
    EXPECT_GT(p.particleCount(), 0);
    tw.StepSeconds(0.6, 0.1);
    EXPECT_FALSE(p.isEmitting());
    EXPECT_TRUE(p.isPlaying());  // the last particles still live
    // This makes 1.6 s in all, past the 1.5 s by which the last particle dies: 1.0 s of emission
    // and 0.5 s of life.
    tw.StepSeconds(0.5, 0.1);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.gameObject().activeSelf());

    // A looping one goes on until stopped; Stop lets its particles finish.
    ParticleSystem& loop = Make("loop", 1.0f, 0.5f, true);
    loop.gameObject().SetActive(true);
    tw.StepSeconds(3.0, 0.1);
    EXPECT_TRUE(loop.isEmitting());
    loop.Stop();
    EXPECT_TRUE(loop.isPlaying());
    tw.StepSeconds(0.6, 0.1);
    EXPECT_TRUE(loop.isStopped());
}

TEST_F(ParticleTest, EmitSimulateAndChildren) {
    ParticleSystem& parent = Make("frenzy", 2.0f, 1.0f, true);
    ParticleSystem& child = Make("sparks", 2.0f, 1.0f, true, &parent.transform());
    parent.main().playOnAwake = child.main().playOnAwake = false;
    parent.gameObject().SetActive(true);
    child.gameObject().SetActive(true);
    EXPECT_TRUE(parent.isStopped());

    parent.Emit(10);
    EXPECT_EQ(parent.particleCount(), 10);
    EXPECT_FALSE(parent.isEmitting());
    tw.StepSeconds(1.1, 0.1);
    EXPECT_TRUE(parent.isStopped());

    parent.main().loop = false;
    // Simulate runs 1.5 s at once, takes the child along and leaves both paused.
    parent.Simulate(1.5f, true, true);
    EXPECT_TRUE(parent.isPaused());
    EXPECT_TRUE(child.isPaused());
    EXPECT_NEAR(child.time(), 1.5f, 1e-3f);
    const int count = parent.particleCount();
    tw.StepSeconds(0.5, 0.1);
    EXPECT_EQ(parent.particleCount(), count);  // paused
    parent.Play();
    // Play resumes at 1.5 s, so 0.6 s more passes the parent's 2 s duration.
    tw.StepSeconds(0.6, 0.1);
    EXPECT_FALSE(parent.isEmitting());  // the two seconds ran out
    EXPECT_TRUE(child.isEmitting());    // the child still loops

    // Deactivating drops the live particles at once, with no step needed, and reaches the child
    // too.
    parent.gameObject().SetActive(false);
    EXPECT_EQ(parent.particleCount(), 0);
    EXPECT_TRUE(child.isStopped());
}

}  // namespace
