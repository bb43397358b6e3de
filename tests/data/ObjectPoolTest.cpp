/*
 * Drives the path-keyed object pool through its static calls inside a test world, then a small
 * component pool built from one prototype. The fixture registers templates, creates the manager
 * that becomes the parent of instances, and empties the pool. Each test then takes objects with
 * InstanceView, gives them back with RemoveView and reads the parked queues through debug().
 * Because the queues are static and outlive a manager, they are emptied both before and after each
 * test.
 */
#include <gtest/gtest.h>

#include "cmd/GameRegistration.h"
#include "data/ObjectPoolManager.h"
#include "data/ZQObjectPool.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "world/bottles/BottleBase.h"
#include "world/bottles/InBottleObject.h"

using engine::GameObject;
using engine::Vector3;
using Pool = ObjectPoolManager;

namespace {

// Reads the number after the last underscore, so underscores in the path do no harm:
// "Game/GraphicEffect/Bottle_Crash_12" gives 12. A name without a numeric tail makes std::stoi
// throw.
int Serial(const GameObject& go) {
    return std::stoi(go.name().substr(go.name().rfind('_') + 1));
}

// Uses find rather than operator[], so asking about a path never adds an entry; an unknown path
// counts as 0.
std::size_t Parked(const std::string& path) {
    const auto it = Pool::debug().find(path);
    return it == Pool::debug().end() ? 0 : it->second.size();
}

class ObjectPoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tavimor::RegisterAll();  // the bottles tell the pool what they carry
        // The carried name is bare; the pool finds it under "Game/InBottleObject/", where the
        // PoolCat template is registered below.
        engine::Resources::RegisterTemplate("Game/Bottle/poolCat", [](GameObject& root) {
            root.AddComponent<BottleBase>().inBottlePrefab = "PoolCat";
        });
        engine::Resources::RegisterTemplate(
            "Game/Bottle/poolGlass", [](GameObject& root) { root.AddComponent<BottleBase>(); });
        // Names a carried object that has no template, for the pre-fill test.
        engine::Resources::RegisterTemplate("Game/Bottle/poolOrphan", [](GameObject& root) {
            root.AddComponent<BottleBase>().inBottlePrefab = "NoSuchThing";
        });
        engine::Resources::RegisterTemplate("Game/InBottleObject/PoolCat", [](GameObject& root) {
            root.AddComponent<InBottleObject>();
        });
        engine::Resources::RegisterTemplate("Game/GraphicEffect/Bottle_Crash", [](GameObject&) {});
        engine::Resources::RegisterTemplate("Game/GraphicEffect/Explosion", [](GameObject&) {});
        // A manager has to exist before the first InstanceView, as new instances are parented to
        // its object.
        manager = &GameObject::Create("Pool").AddComponent<ObjectPoolManager>();
        Pool::RemoveCahce();
    }
    // Runs while the world member is still alive, since gtest calls TearDown before the fixture is
    // destroyed.
    void TearDown() override { Pool::RemoveCahce(); }

    engine::TestWorld world;
    ObjectPoolManager* manager = nullptr;
};

TEST_F(ObjectPoolTest, HandsOutParksAndReusesByPath) {
    GameObject* a = Pool::InstanceView("Game/Bottle/poolCat", Vector3(1, 2, 0));
    ASSERT_NE(a, nullptr);
    // rfind with start 0 can match only at the front, so this is a "starts with" check.
    EXPECT_EQ(a->name().rfind("Game/Bottle/poolCat_", 0), 0u);
    EXPECT_EQ(&a->transform().parent()->gameObject(), &manager->gameObject());
    EXPECT_EQ(a->GetComponent<ResComponent>()->resPath, "Game/Bottle/poolCat");
    // Scale and rotation are changed here to show which of them reuse puts back.
    a->transform().SetLocalScale(Vector3(3, 3, 3));
    a->transform().SetLocalEulerAngles(Vector3(0, 0, 45));
    // Copied now because reuse renames the same object with a new serial.
    const int first = Serial(*a);

    Pool::RemoveView(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().position().x, 5000.0f);
    EXPECT_EQ(Parked("Game/Bottle/poolCat"), 1u);

    GameObject* again = Pool::InstanceView("Game/Bottle/poolCat", Vector3(4, 5, 0));
    EXPECT_EQ(again, a);
    // The serial counts hand-outs, not objects, so a reused object also moves on by one.
    EXPECT_EQ(Serial(*again), first + 1);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().localPosition().x, 4.0f);
    // Reuse resets the scale from 3 to 0.8, while the plain overload leaves the rotation at 45.
    EXPECT_EQ(again->transform().localScale().x, 0.8f);
    EXPECT_NEAR(again->transform().localEulerAngles().z, 45.0f, 1e-3);  // untouched
    Pool::RemoveView(again);
    // Unlike the plain overload, the typed one also sets the rotation back to 0, and it answers
    // null when the object lacks the component.
    BottleBase* typed = Pool::InstanceView<BottleBase>("Game/Bottle/poolCat", Vector3());
    ASSERT_NE(typed, nullptr);
    EXPECT_NEAR(typed->transform().localEulerAngles().z, 0.0f, 1e-3);
    EXPECT_EQ(Pool::InstanceView<InBottleObject>("Game/Bottle/poolGlass", Vector3()), nullptr);

    // Two parked objects come back in the order they were parked.
    GameObject* b = Pool::InstanceView("Game/Bottle/poolGlass", Vector3());
    GameObject* c = Pool::InstanceView("Game/Bottle/poolGlass", Vector3());
    // Parked in the reverse of the hand-out order, c then b; a last-in-first-out pool would return
    // b first and fail.
    Pool::RemoveView(c);
    Pool::RemoveView(b);
    EXPECT_EQ(Pool::InstanceView("Game/Bottle/poolGlass", Vector3()), c);
    EXPECT_EQ(Pool::InstanceView("Game/Bottle/poolGlass", Vector3()), b);
}

TEST_F(ObjectPoolTest, MissingTemplatesAndForeignObjects) {
    const int before = Serial(*Pool::InstanceView("Game/Bottle/poolGlass", Vector3()));
    EXPECT_EQ(Pool::InstanceView("Game/Bottle/none", Vector3()), nullptr);
    EXPECT_TRUE(
        world.log().Contains(engine::LogLevel::Error, "Cannot Instant Object: Game/Bottle/none"));
    // The failed request in between used up no serial, so the next one is exactly before + 1.
    EXPECT_EQ(Serial(*Pool::InstanceView("Game/Bottle/poolGlass", Vector3())), before + 1);

    // This object did not come from InstanceView; returning it logs an error but still deactivates
    // it.
    GameObject& foreign = GameObject::Create("Foreign");
    Pool::RemoveView(&foreign);
    EXPECT_FALSE(foreign.activeSelf());
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "RemoveView"));
}

TEST_F(ObjectPoolTest, ADoubleReturnIsParkedOnce) {
    GameObject* a = Pool::InstanceView("Game/Bottle/poolGlass", Vector3());
    Pool::RemoveView(a);
    // Were the second return parked too, the next two requests would both receive a, and two
    // owners would share one object.
    Pool::RemoveView(a);
    EXPECT_EQ(Parked("Game/Bottle/poolGlass"), 1u);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, "already in the pool"));
    GameObject* first = Pool::InstanceView("Game/Bottle/poolGlass", Vector3());
    GameObject* second = Pool::InstanceView("Game/Bottle/poolGlass", Vector3());
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
}

TEST_F(ObjectPoolTest, PreFillParksBottlesCarriedObjectsAndEffects) {
    Pool::CreateBottleCache({"poolCat", "poolGlass", "poolOrphan", "poolMissing"}, 3);
    EXPECT_EQ(Parked("Game/Bottle/poolCat"), 3u);
    EXPECT_EQ(Parked("Game/Bottle/poolGlass"), 3u);
    EXPECT_EQ(Parked("Game/Bottle/poolOrphan"), 3u);
    EXPECT_EQ(Parked("Game/InBottleObject/PoolCat"), 3u);  // under its own path
    EXPECT_EQ(Parked("Game/GraphicEffect/Bottle_Crash"), 3u);
    EXPECT_EQ(Parked("Game/GraphicEffect/Explosion"), 3u);
    // One error for each of the three copies asked for, and the other names are still filled.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error, "cannot create cache: poolMissing"), 3);
    // A bottle whose carried object has no template is parked without any log line about the
    // missing one.
    EXPECT_FALSE(world.log().Contains("NoSuchThing"));

    Pool::RemoveCahce();
    // A count of 0 must not even leave empty queues behind, for the effects included.
    Pool::CreateBottleCache({"poolCat"}, 0);
    EXPECT_TRUE(Pool::debug().empty());
    // The two effects are filled even when no bottle is named.
    Pool::CreateBottleCache({}, 2);
    EXPECT_EQ(Parked("Game/GraphicEffect/Bottle_Crash"), 2u);
    EXPECT_EQ(Parked("Game/GraphicEffect/Explosion"), 2u);
    Pool::CreateInBottle("PoolCat", 4);
    EXPECT_EQ(Parked("Game/InBottleObject/PoolCat"), 4u);
}

TEST_F(ObjectPoolTest, EmptyingLeavesObjectsInPlayWorking) {
    GameObject* inPlay = Pool::InstanceView("Game/Bottle/poolGlass", Vector3());
    GameObject* parked = Pool::InstanceView("Game/Bottle/poolGlass", Vector3());
    Pool::RemoveView(parked);
    // A Ref is taken because the raw pointer would dangle after the pool is emptied; the Ref tests
    // false once its object is gone.
    const engine::Ref<GameObject> parkedRef(parked);
    Pool::RemoveCahce();
    world.Step();
    EXPECT_FALSE(parkedRef);
    EXPECT_TRUE(inPlay->activeSelf());
    // An object in play survives the emptying and still finds its way back under its own path.
    Pool::RemoveView(inPlay);
    EXPECT_EQ(Parked("Game/Bottle/poolGlass"), 1u);
    EXPECT_EQ(Pool::InstanceView("Game/Bottle/poolGlass", Vector3()), inPlay);
}

TEST_F(ObjectPoolTest, ObjectsGoneWithTheirSceneAreSkipped) {
    GameObject* a = Pool::InstanceView("Game/Bottle/poolGlass", Vector3());
    Pool::RemoveView(a);
    world.world().DestroySceneObjects();  // the scene and the manager's object go
    world.Step();
    // The static queue outlived the first manager, so the request must pass over the destroyed
    // object and use the new manager as parent.
    auto& next = GameObject::Create("Pool2").AddComponent<ObjectPoolManager>();
    GameObject* fresh = Pool::InstanceView("Game/Bottle/poolGlass", Vector3());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->transform().parent()->gameObject(), &next.gameObject());
    EXPECT_TRUE(fresh->activeSelf());
}

TEST_F(ObjectPoolTest, CarriedObjectsInPlay) {
    GameObject* cat = Pool::InstanceView("Game/InBottleObject/PoolCat", Vector3());
    GameObject* parkedCat = Pool::InstanceView("Game/InBottleObject/PoolCat", Vector3());
    Pool::InstanceView("Game/Bottle/poolGlass", Vector3());
    Pool::RemoveView(parkedCat);
    // Of three objects taken, the parked cat is inactive and the glass has no InBottleObject,
    // which leaves one.
    const auto list = Pool::GetListInBottle();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(&list[0]->gameObject(), cat);
    EXPECT_FALSE(manager->HasBottleInScene("Game/InBottleObject/PoolCat"));
    EXPECT_FALSE(manager->HasBottleInScene("nothing"));
}

TEST_F(ObjectPoolTest, SmallComponentPool) {
    auto* proto = engine::Resources::Load<InBottleObject>("Game/InBottleObject/PoolCat");
    ASSERT_NE(proto, nullptr);
    ZQObjectPool<InBottleObject> pool(*proto, &manager->transform());
    InBottleObject* a = pool.Get();
    InBottleObject* b = pool.Get();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    pool.Remove(a);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(pool.Get(), a);
    // Both a and b are out at this point; RemoveAll takes them back, and they are handed out again
    // as a, then b.
    pool.RemoveAll();
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
}

}  // namespace
