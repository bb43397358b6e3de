#pragma once
// What animals report to level play and the tutorial, and ask of them. Every call is safe
// without a level (a test scene, the level editor): nothing is counted, scores answer 0.
#include <optional>
#include <string>

#include "records/EffectID.h"
#include "world/bottles/ObjectBaseHandler.h"

namespace engine {
class Transform;
}

namespace AnimalLinks {

bool PlayRunning();
// Running and not held by a lesson's pause: the level clock moves.
bool PlayAdvancing();
int AddScore(int points);
void AddCat(const std::string& id, int count);
void SmallCatIsCatchedByDog();
bool IsBossLevel();
bool HasEffect(EffectID id);
void Throw(EffectID id, std::optional<eUseful> param = std::nullopt);
// The first dog that lands during the dog lesson is the one it points at.
void DogLanded(engine::Transform& dog);
// The parent of the field's bottles and animals, or null.
engine::Transform* BottleContainer();

}  // namespace AnimalLinks
