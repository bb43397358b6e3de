/*
 * Checks that the bottle names the lookup can produce lead to templates with the parts the game
 * code relies on. Names are gathered from the kind lookup and the variant lists, then each bottle
 * is launched, inspected by its kind and parked again. Further tests load the effect and visual
 * templates by component, match the level table against the registered templates, and check which
 * physics layers meet. A missing part or an unregistered name therefore fails here instead of
 * during play.
 */
#include <gtest/gtest.h>

#include <set>

#include "BottleFieldFixture.h"
#include "data/ZQConfigManager.h"
#include "play/machines/LaunchPhysics.h"
#include "records/BottlePrefabName.h"
#include "world/bottles/CrashVisuals.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "world/bottles/BottleBoomHandler.h"
#include "world/bottles/BottleBoxHandler.h"
#include "world/bottles/BottleGlow.h"
#include "world/inbottle/FogHandler.h"
#include "world/bottles/BottleKinds.h"
#include "world/bottles/ObjectRotate.h"
#include "world/effects/BottleEffects.h"

namespace {

// Every template name a table cell or a machine's choice can turn into.
std::set<std::string> AllBottleNames() {
    std::set<std::string> names;
    // One call gives one name even for a kind with several variants, so the lists below supply the
    // others; the set drops the names found both ways. Kinds without a name return an empty string
    // and are skipped.
    for (int t = 1; t <= 25; ++t) {
        const std::string one = BottlePrefabName::GetBottle(static_cast<BottleType>(t));
        if (!one.empty()) names.insert(one);
    }
    // The loop goes over pointers to avoid copying the lists, which works only while they all
    // share one type.
    for (const auto* list : {&BottlePrefabName::bottlePhanThan, &BottlePrefabName::bottleStar,
                             &BottlePrefabName::bottleBones, &BottlePrefabName::bottleBoxs,
                             &BottlePrefabName::bottleDogs, &BottlePrefabName::bottleIce,
                             &BottlePrefabName::bottleBomb, &BottlePrefabName::bottleMinusBomb})
        names.insert(list->begin(), list->end());
    for (const std::string& n : BottlePrefabName::AllCat())
        names.insert(n);
    return names;
}

using BottleTemplatesTest = BottleFieldTest;

TEST_F(BottleTemplatesTest, EveryNameableBottleInstantiatesWithWhatTheCodeExpects) {
    const std::set<std::string> names = AllBottleNames();
    // An exact count, so adding or removing a template name has to be matched here.
    EXPECT_EQ(names.size(), 38u);
    const int bottleLayer = engine::LayerMask::NameToLayer("Bottle_0");
    // Checked before the loop, because comparing against a layer that was not found would say
    // nothing about the bottles.
    ASSERT_GE(bottleLayer, 0);
    int fogBottles = 0;
    for (const std::string& name : names) {
        // Adds the template name to the message of any check that fails in this pass.
        SCOPED_TRACE(name);
        BottleHanlder* b = Launch(name, {0, 0, 0});
        // A failed ASSERT leaves the whole test, so the names after this one go unchecked; the
        // EXPECT lines let the walk go on.
        ASSERT_NE(b, nullptr);
        engine::GameObject& go = b->gameObject();
        EXPECT_EQ(go.layer(), bottleLayer);
        auto* body = go.GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        // Launch speed follows from force and mass, so a template with another mass would fly to a
        // different height from the same force.
        EXPECT_EQ(body->mass(), LaunchPhysics::kBottleMass);
        auto* shape = go.GetComponent<engine::Collider2D>();
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(shape->isTrigger());
        // The shape has to belong to the bottle's own body, or it would not move with it.
        EXPECT_EQ(shape->attachedRigidbody(), body);
        ASSERT_TRUE(b->motionHandler);
        EXPECT_TRUE(b->motionHandler->defaultContent);
        EXPECT_TRUE(b->glow);
        EXPECT_TRUE(b->bottleSprite && b->bottleSprite->sprite());
        EXPECT_TRUE(b->colorSprite && b->colorSprite->sprite());
        EXPECT_NE(b->bottleType, BottleType::None);
        EXPECT_EQ(b->isInvincible, false);

        const BottleType kind = b->bottleType;
        // Depends on the order of the enum: values from MeoXanh to MeoTruiLong count as cats.
        // Their template name is the enum name with a prefix, such as bottleMeoTruiLong, so
        // renaming a value breaks the match.
        if (kind >= BottleType::MeoXanh && kind <= BottleType::MeoTruiLong) {
            EXPECT_EQ(b->type, eTypeObject::BottleCat);
            EXPECT_EQ(name, "bottle" + engine::EnumName(kind));
            EXPECT_FALSE(b->inBottlePrefab.empty());
        }
        if (kind == BottleType::Bomb || kind == BottleType::StickyBomb ||
            kind == BottleType::MinusBomb) {
            // The cast tests the real class of the handler and gives null when the template was
            // built with the plain one.
            EXPECT_NE(dynamic_cast<BottleBoomHandler*>(b), nullptr);
            EXPECT_EQ(b->type, eTypeObject::Boom);
            EXPECT_TRUE(b->rotate);
            EXPECT_EQ(b->useFul, eUseful::Harmful);
        }
        if (kind == BottleType::Box) {
            auto* box = dynamic_cast<BottleBoxHandler*>(b);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->boxAnimator);
        }
        if (kind == BottleType::Dog) {
            EXPECT_NE(dynamic_cast<BottleDogHandler*>(b), nullptr);
        }
        if (kind == BottleType::Bone) {
            EXPECT_NE(dynamic_cast<BottleBoneHandler*>(b), nullptr);
        }
        if (kind == BottleType::PhanThan) {
            EXPECT_NE(dynamic_cast<BottlePhanThanHandler*>(b), nullptr);
        }
        if (kind == BottleType::Frenzy) {
            auto* frenzy = dynamic_cast<BottleFrenzyHandler*>(b);
            ASSERT_NE(frenzy, nullptr);
            EXPECT_FALSE(frenzy->effectPattern.empty());
        }
        if (kind == BottleType::RedClock || kind == BottleType::BlackClock) {
            // For clocks, stars and ice the check is on the class of the inner effect, not on the
            // handler.
            EXPECT_NE(dynamic_cast<ClockEffect*>(b->innerEffectHandler.get()), nullptr);
        }
        if (kind == BottleType::Star) {
            EXPECT_NE(dynamic_cast<StarEffect*>(b->innerEffectHandler.get()), nullptr);
        }
        if (kind == BottleType::Ice) {
            EXPECT_NE(dynamic_cast<TouchIceEffect*>(b->innerEffectHandler.get()), nullptr);
        }
        // Carried objects that are not animals come with the bottles.
        if (b->type == eTypeObject::Boom) {
            EXPECT_TRUE(engine::Resources::HasTemplate("Game/InBottleObject/" + b->inBottlePrefab));
        }
        // Found by handler class, not by kind. What the bottle carries must hold a FogHandler, not
        // merely exist as a template.
        if (dynamic_cast<BottleStreamHandler*>(b)) {
            ++fogBottles;
            EXPECT_NE(
                engine::Resources::Load<FogHandler>("Game/InBottleObject/" + b->inBottlePrefab),
                nullptr);
        }
        // Parked before the next launch, so bottles do not pile up at the origin.
        b->OnDespawn();
    }
    // The fog reaches play: the ice kind's strongest variant streams it.
    EXPECT_EQ(fogBottles, 1);
}

TEST_F(BottleTemplatesTest, EffectAndVisualTemplatesCarryTheirComponents) {
    // Loading by component type makes a template that lacks the component fail like one that does
    // not exist.
    EXPECT_NE(engine::Resources::Load<BottleGlow>("Game/Effect/Glow/Glow"), nullptr);
    EXPECT_NE(engine::Resources::Load<LightingEffect>("Game/Effect/Lighting"), nullptr);
    EXPECT_NE(engine::Resources::Load<NeonEffect>("Game/Effect/Neon"), nullptr);
    EXPECT_NE(engine::Resources::Load<BottleCrashEffect>("Game/GraphicEffect/Bottle_Crash"),
              nullptr);
    EXPECT_NE(engine::Resources::Load<ExplosionHandler>("Game/GraphicEffect/Explosion"), nullptr);
    EXPECT_NE(engine::Resources::Load<TouchEffectHandler>("Game/GraphicEffect/TouchIce"), nullptr);
    EXPECT_NE(engine::Resources::Load<LightingHandler>("Game/GraphicEffect/Lighting"), nullptr);
    // Each effect's own crash visual exists.
    for (const char* path : {"Game/Effect/Lighting", "Game/Effect/Neon"}) {
        const auto* effect = engine::Resources::Load<BottleEffectBase>(path);
        ASSERT_NE(effect, nullptr);
        // An empty name means the effect has no crash visual and is accepted; any other name must
        // have a template.
        if (!effect->effectCrash.empty()) {
            EXPECT_TRUE(
                engine::Resources::HasTemplate("Game/GraphicEffect/" + effect->effectCrash));
        }
    }
}

TEST_F(BottleTemplatesTest, LevelTableKindsAllHaveTemplates) {
    // Starts from empty tables, so data loaded earlier cannot hide a load that fails.
    ZQConfigManager::Instance().UnloadAll();
    // Release hands the coroutine over to the test, which must then resume it and destroy it by
    // hand. The single resume has to carry the load far enough to set configLevel, as the next
    // check requires.
    auto routine = ZQConfigManager::Instance().LoadAll([] {}, false).Release();
    routine.resume();
    routine.destroy();
    ASSERT_NE(ZQConfigManager::configLevel, nullptr);
    int kinds = 0;
    for (const auto& level : ZQConfigManager::configLevel->Records()) {
        for (const BottleData& data : level.GetBottles()) {
            ++kinds;
            EXPECT_TRUE(engine::Resources::HasTemplate("Game/Bottle/" +
                                                       BottlePrefabName::GetBottle(data.type)))
                << engine::EnumName(data.type);
        }
    }
    // Without this, an empty level table would pass, since the loops would check nothing.
    EXPECT_GT(kinds, 0);
    ZQConfigManager::Instance().UnloadAll();
}

}  // namespace

namespace {

TEST_F(BottleTemplatesTest, BottlesPassThroughEachOtherAndStillMeetTheFieldAndTheRocketCat) {
    const int bottles = engine::LayerMask::NameToLayer("Bottle_0");
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(bottles, bottles));
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(bottles, 0));  // floors, sticky area
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(
        bottles, engine::LayerMask::NameToLayer("Obstacle_0")));  // the rocket cat
    // Two bottles on one spot make no pair; a trigger area there meets each of them.
    auto& physics = engine::PhysicsWorld::Current();
    // Same spot and no launch force, so the two fall alike and stay overlapped while the world
    // steps.
    Launch("bottleMeoXanh", {0, 0, 0}, {0, 1, 0}, 0);
    Launch("bottleMeoDom", {0, 0, 0}, {0, 1, 0}, 0);
    // Contact pairs are found while stepping, so the count means something only afterwards.
    world.Step(2, 0.02);
    EXPECT_EQ(physics.contactPairCount(), 0u);
    engine::GameObject& area = engine::GameObject::Create("StickyArea");
    auto& box = area.AddComponent<engine::BoxCollider2D>();
    // Wide enough to hold both bottles, which have dropped only a few hundredths of a unit by the
    // time of the count.
    box.SetSize({4, 4});
    box.SetIsTrigger(true);
    world.Step(2, 0.02);
    // One pair for each bottle with the area; a pair between the bottles would make it 3.
    EXPECT_EQ(physics.contactPairCount(), 2u);
}

}  // namespace
