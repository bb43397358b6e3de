// Every animal template: the classes, powers, motions and animator the code relies on, with
// values that work on the field.
#include <algorithm>
#include <set>
#include <string>

#include "app/Utils.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/scene/Resources.h"
#include "tests/world/AnimalFixture.h"
#include "world/animals/AiMotionBase.h"
#include "world/animals/AnimalStateBehaviours.h"
#include "world/animals/CatHandler.h"
#include "world/animals/CatchedCatHandler.h"
#include "world/animals/DoubleCrossMotion.h"
#include "world/animals/FindBoneAIMotion.h"
#include "world/animals/cats/MeoTrangMotion.h"

namespace animaltest {
namespace {

using AnimalTemplatesTest = AnimalFixture;

// Loads the animal templates and the caught-cat views and checks that their components, fields and
// animators fit together. The main test turns each name into a resource path with Path and gives
// the prototype's animator to CheckAnimator, which resolves clip events through Answers. The bone
// leaves that route early, and dogs part from cats before class and power are compared. Only the
// last test plays a level and releases live animals; the other two read the prototypes.
std::string Path(std::string_view name) {
    return "Game/InBottleObject/" + std::string(name);
}

// Whether some component of the object answers the method by name.
bool Answers(const engine::GameObject& go, const std::string& method) {
    // Components without type information are passed over. The first match is enough, so the
    // answer does not tell which component has the method.
    for (const auto& c : go.components())
        if (const engine::TypeInfo* t = engine::Reflection::OfObject(*c))
            if (t->FindMethod(method)) return true;
    return false;
}

// The ASSERT in here ends only this function: after a missing animator the caller still goes on
// with the other checks of the same template.
void CheckAnimator(const engine::GameObject& go, const std::string& name) {
    auto* animator = go.GetComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->runtimeAnimatorController()) << name;
    const engine::AnimatorController& c = *animator->runtimeAnimatorController();
    // The loop makes no difference between kinds, so a cat's animator must declare the dog's
    // triggers too, such as RunToBone. Numbers in the range without a trigger have an empty name
    // and are skipped.
    for (int t = 1; t <= 14; ++t) {
        const std::string_view trigger = AnimationTriggerName(static_cast<eAnimationTrigger>(t));
        if (trigger.empty()) continue;
        const bool has = std::any_of(c.parameters().begin(), c.parameters().end(),
                                     [&](const auto& p) { return p.name == trigger; });
        EXPECT_TRUE(has) << name << " lacks trigger " << trigger;
    }
    std::set<std::string> states;
    for (const engine::AnimatorState& s : c.states()) {
        states.insert(s.name);
        // A state without a clip has no events to check, but its name has been noted for the test
        // of required states below.
        if (!s.motion) continue;
        for (const engine::AnimationEvent& e : s.motion->events())
            EXPECT_TRUE(Answers(go, e.functionName))
                << name << ": clip event " << e.functionName << " reaches nothing";
    }
    for (const char* s : {"Drop", "Land", "Run", "Stand"})
        EXPECT_TRUE(states.count(s)) << name;
    // The landing state hands over to the running phase.
    const engine::AnimatorState& land = c.states()[static_cast<std::size_t>(c.FindState("Land"))];
    EXPECT_FALSE(land.behaviours.empty()) << name;
}

TEST_F(AnimalTemplatesTest, EveryAnimalTemplateIsWhatTheCodeExpects) {
    for (const std::string_view name : assets::AnimalTemplateNames()) {
        SCOPED_TRACE(std::string(name));
        engine::GameObject* proto = engine::Resources::Load(Path(name));
        // A template that fails to load ends the whole test, since everything below reads through
        // this pointer.
        ASSERT_TRUE(proto);
        ASSERT_TRUE(proto->GetComponent<InBottleObject>());
        // The bone is no AnimalBaseHandler, so it must leave before the checks of type, gravity
        // and animator.
        if (name == "Bone") {
            EXPECT_TRUE(proto->GetComponent<BoneHanlder>());
            EXPECT_TRUE(proto->GetComponent<engine::Rigidbody2D>());
            continue;
        }
        auto* animal = proto->GetComponent<AnimalBaseHandler>();
        ASSERT_TRUE(animal);
        EXPECT_EQ(animal->type, eTypeObject::Animal);
        EXPECT_TRUE(proto->GetComponent<engine::Rigidbody2D>());
        EXPECT_TRUE(proto->GetComponent<engine::BoxCollider2D>());
        EXPECT_GT(animal->GravityScale, 0);
        CheckAnimator(*proto, std::string(name));
        // Every motion shares the animal's velocity; crossing motions turn near the edge,
        // not in a narrow strip at the middle.
        auto* shared = proto->GetComponent<AiMotionObject>();
        for (AiMotionBase* m : proto->GetComponents<AiMotionBase>()) {
            // The pointers are compared, not the values: each motion has to refer to the very
            // AiMotionObject on this prototype.
            EXPECT_EQ(m->aiMotionObj.get(), shared);
            auto* cross = dynamic_cast<DoubleCrossMotion*>(m);
            if (cross && cross->isTurnBack) {
                EXPECT_LE(cross->OffsetTurnBack, 1.0f);
            }
        }
        EXPECT_FALSE(dynamic_cast<WhiteCatHandler*>(animal));  // no kind is the white cat
        // The order of a dog's motions matters: slot 1 must be the search for the bone and slot 2
        // the walk off the field. Reordering aiList in the template fails here even when the same
        // three motions are present.
        if (auto* dog = dynamic_cast<DogHandler*>(animal)) {
            ASSERT_EQ(dog->aiList.size(), 3u);
            EXPECT_TRUE(dynamic_cast<FindBoneAIMotion*>(dog->aiList[1].get()));
            auto* leave = dynamic_cast<DoubleCrossMotion*>(dog->aiList[2].get());
            ASSERT_TRUE(leave);
            EXPECT_FALSE(leave->isTurnBack);  // it walks off the field
            EXPECT_TRUE(dog->bag);
            EXPECT_EQ(dog->power, eAnimalPower::DOG_POWER);
            continue;
        }
        // Class and power agree, so the dog's contact rule picks the right reaction.
        if (auto* small = dynamic_cast<SmallCatHandler*>(animal)) {
            // Both comparisons use the order of the enum's values: small cats must come before
            // DOG_POWER and big cats after it. A power added on the wrong side would break the
            // rule.
            EXPECT_LT(small->power, eAnimalPower::DOG_POWER);
            if (small->virtualCat != eVirtualCat::None) {
                // The view is found by the enum entry's name, so renaming an entry of eVirtualCat
                // also changes the path its template must be registered under.
                EXPECT_TRUE(engine::Resources::HasTemplate("Game/VirtualCat/" +
                                                           engine::EnumName(small->virtualCat)));
            }
        } else {
            auto* big = dynamic_cast<BigCatHandler*>(animal);
            ASSERT_TRUE(big);
            EXPECT_GT(big->power, eAnimalPower::DOG_POWER);
            EXPECT_GT(big->hitDogScore, 0);
        }
        if (auto* fly = proto->GetComponent<MeoTrangMotion>()) {
            // The flight path is a closed loop whose last point repeats the first. With only two
            // points the ends would coincide and there would be no flight.
            ASSERT_GE(fly->path.size(), 3u);
            EXPECT_EQ(fly->path.front()->localPosition(), fly->path.back()->localPosition());
        }
    }
}

TEST_F(AnimalTemplatesTest, CaughtCatViewsHaveTheirSevenKeyframes) {
    for (const engine::EnumEntry& e : engine::EnumEntries<eVirtualCat>()) {
        // Value 0 is the entry without a view, so no template is expected for it.
        if (e.value == 0) continue;
        SCOPED_TRACE(e.name);
        engine::GameObject* proto = engine::Resources::Load("Game/VirtualCat/" + e.name);
        ASSERT_TRUE(proto);
        auto* view = proto->GetComponent<CatchedCatHandler>();
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->HasKeyframes());
        // The times may not go backwards, though is_sorted accepts equal neighbours.
        EXPECT_TRUE(std::is_sorted(view->timeStep.begin(), view->timeStep.end()));
    }
}

TEST_F(AnimalTemplatesTest, EveryAnimalStartsWhereTheAreaTestKeepsIt) {
    Play(1);
    for (const std::string_view name : assets::AnimalTemplateNames()) {
        SCOPED_TRACE(std::string(name));
        // Releasing through the base class lets one loop cover cats, dog and bone. The name alone
        // picks the template here; score and kind stay at the fixture's defaults.
        auto* carried = Release<InBottleObject>(std::string(name), {2, 1, 0});
        ASSERT_TRUE(carried);
        EXPECT_TRUE(Utils::checkInAreaLinit(carried->gameObject()));
        // One step is enough for an animal outside the field to be despawned, as happens to a cat
        // at x 10.01 in the life tests, so still being active afterwards means something.
        tw.Step();
        EXPECT_TRUE(carried->gameObject().activeInHierarchy());
        carried->OnDespawn();
    }
}

}  // namespace
}  // namespace animaltest
