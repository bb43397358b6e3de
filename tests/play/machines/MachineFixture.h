/*
 * Builds a world in which machine tables are written as text, turned into machines and fired
 * without the whole play scene. A test makes a Field, hands rows to its static table setters, sets
 * up and starts the container, then reads the bottles back from the pool. The tables must be in
 * place before the patterns are set up, because the ids given there are looked up in them. Tables,
 * pool cache and random generator are shared by the whole process, so construction prepares them
 * and destruction clears the tables and the cache.
 */
#pragma once
// A small play field for the machine and effect tests: a manual clock, the shared generator
// seeded, the pool at the origin, the machine container of the play scene, and stand-in
// bottle templates for every bottle name the machines can fire (the real ones replace them
// where they are registered).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/Utils.h"
#include "assets/scenes/MachineSceneObjects.h"
#include "cmd/GameRegistration.h"
#include "data/ObjectPoolManager.h"
#include "data/ZQConfigManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "play/GamePlayManager.h"
#include "play/ZQPlayerController.h"
#include "play/machines/LaunchPhysics.h"
#include "play/machines/MachineContainer.h"
#include "play/machines/MachineHandler.h"
#include "play/machines/PatternController.h"
#include "world/bottles/BottleHanlder.h"
#include "world/bottles/BottleMotionController.h"
#include "records/BottlePrefabName.h"
#include "world/bottles/BottleTween.h"

namespace machines_test {

// Rows must follow these 21 columns, separated by tabs. An empty cell still needs its tab, so a
// row without a bottle has two in a row there.
inline const std::string kMachineHeader =
    "id\trunDelay\tendTime\tminDelayPerTurn\tmaxDelayPerTurn\tdelayPerShot\tminShotBottlePerTurn"
    "\tmaxShotBottlePerTurn\tdir\tminPower\tmaxPower\tposX\tposY\trandomDir\tbottle"
    "\tisShotInverse\tIsSticky\tpatternShot\tpatternPos\tstickyTime\tpatternTime\n";
// Serves both pattern tables. The machines cell holds ids separated by semicolons, such as "1;1".
inline const std::string kPatternHeader = "id\tname\tmachines\tliveTime\n";

inline void RegisterStandInBottles() {
    for (int t = 1; t <= 25; ++t) {
        const auto type = static_cast<BottleType>(t);
        std::set<std::string> names;
        // A type can have more than one name, so it is asked 40 times and the set drops the
        // repeats.
        for (int i = 0; i < 40; ++i)
            names.insert(BottlePrefabName::GetBottle(type));
        for (const auto& name : names) {
            const std::string path = "Game/Bottle/" + name;
            // A path that already has a template keeps it, so what RegisterAll put there wins and
            // a second Field adds nothing.
            if (name.empty() || engine::Resources::HasTemplate(path)) continue;
            // The type is captured by value, since the builder runs long after the loop has moved
            // on.
            engine::Resources::RegisterTemplate(path, [type](engine::GameObject& root) {
                auto& body = root.AddComponent<engine::Rigidbody2D>();
                body.SetMass(LaunchPhysics::kBottleMass);
                root.AddComponent<BottleMotionController>();
                auto& bottle = root.AddComponent<BottleHanlder>();
                bottle.Glow = false;
                bottle.bottleType = type;
                bottle.useFul = type == BottleType::Bomb || type == BottleType::StickyBomb ||
                                        type == BottleType::MinusBomb
                                    ? eUseful::Harmful
                                    : eUseful::Useful;
            });
        }
    }
}

class Field {
  public:
    explicit Field(std::uint64_t seed = 7) {
        tavimor::RegisterAll();
        RegisterStandInBottles();
        engine::Resources::RegisterTemplate("Game/GraphicEffect/Bottle_Crash",
                                            [](engine::GameObject&) {});
        engine::Resources::RegisterTemplate("Game/GraphicEffect/Explosion",
                                            [](engine::GameObject&) {});
        Utils::rand().Seed(seed);
        pool = &engine::GameObject::Create("Pool").AddComponent<ObjectPoolManager>();
        ObjectPoolManager::RemoveCahce();
        machines = &assets::scenes::AddMachineContainer();
    }
    ~Field() {
        ObjectPoolManager::RemoveCahce();
        ZQConfigManager::configMachine.reset();
        ZQConfigManager::configPattern.reset();
        ZQConfigManager::configEffectPattern.reset();
        ZQConfigManager::configLevel.reset();
        ZQConfigManager::configEffect.reset();
    }
    // A copy would share the raw pointers into this world, and its destructor would clear the
    // shared tables a second time.
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // Swaps in a whole new table. The header is put in front, so a test passes data rows alone,
    // each ending in a newline.
    static void Machines(const std::string& rows) {
        ZQConfigManager::configMachine = std::make_unique<ConfigMachine>();
        ZQConfigManager::configMachine->LoadFromString(kMachineHeader + rows);
    }
    static void Patterns(const std::string& rows) {
        ZQConfigManager::configPattern = std::make_unique<ConfigPattern>();
        ZQConfigManager::configPattern->LoadFromString(kPatternHeader + rows);
    }
    static void EffectPatterns(const std::string& rows) {
        ZQConfigManager::configEffectPattern = std::make_unique<ConfigEffectPattern>();
        ZQConfigManager::configEffectPattern->LoadFromString(kPatternHeader + rows);
    }
    // The active bottles of the field.
    std::vector<BottleHanlder*> Bottles() const {
        return pool->gameObject().GetComponentsInChildren<BottleHanlder>(false);
    }
    // Both lookups are checked and throw on an index out of range. The pattern keeps ownership of
    // the machine.
    MachineHandler* Machine(std::size_t pattern, std::size_t index) const {
        return machines->patterns.at(pattern)->machines.at(index).get();
    }

    engine::TestWorld tw;
    ObjectPoolManager* pool = nullptr;
    MachineContainer* machines = nullptr;
};

}  // namespace machines_test
