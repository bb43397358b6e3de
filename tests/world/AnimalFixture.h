#pragma once
// A play scene with the field's floor, the pool as the bottle container and the animals'
// layers, on real physics with the authored animators.
#include <gtest/gtest.h>

#include <string>

#include "app/Utils.h"
#include "assets/scenes/PlayFieldFloor.h"
#include "assets/templates/AnimalTemplates.h"
#include "data/ObjectPoolManager.h"
#include "play/PlayFixture.h"
#include "world/animals/BoneHanlder.h"
#include "world/animals/DogHandler.h"

namespace animaltest {

class AnimalFixture : public playtest::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        controller->bottleContainner->AddComponent<ObjectPoolManager>();
        assets::AddPlayFieldFloor();
        // Other suites register stand-ins under the same paths: the real ones again.
        assets::RegisterAnimalTemplates();
        assets::RegisterVirtualCatTemplates();
        DogHandler::dogList.clear();
        BoneHanlder::boneList.clear();
        DogHandler::maxDog = 1;
        DogHandler::dogOnStart = 0;
        Utils::rand().Seed(7);
    }

    // An animal released as a crash releases it.
    template <typename T>
    T* Release(const std::string& name, engine::Vector3 at, int score = 10,
               BottleType kind = BottleType::MeoXanh) {
        auto* animal = ObjectPoolManager::InstanceView<T>("Game/InBottleObject/" + name, at);
        if (animal) animal->init(name, at, score, kind);
        return animal;
    }

    // Steps until the condition holds or `seconds` pass; true when it held.
    bool StepFor(double seconds, const std::function<bool()>& condition) {
        return tw.StepUntil(condition, static_cast<int>(seconds / kDt) + 1, kDt);
    }

    static float X(const engine::Component& c) { return c.transform().position().x; }
    static float Y(const engine::Component& c) { return c.transform().position().y; }
};

}  // namespace animaltest
