#include "world/Register.h"

#include "data/ObjectPoolManager.h"
#include "world/animals/RegisterAnimals.h"
#include "world/bottles/BottleBase.h"
#include "world/bottles/InBottleObject.h"
#include "world/bottles/RegisterBottles.h"

namespace tavimor {

void RegisterWorld() {
    RegisterAnimals();
    RegisterBottles();
    // The pool pre-fills each bottle's carried object and lists the carried objects in play.
    PoolContentHooks::carriedTemplateOf = [](const engine::GameObject& go) -> std::string {
        const BottleBase* bottle = go.GetComponent<BottleBase>();
        return bottle ? bottle->inBottlePrefab : std::string();
    };
    PoolContentHooks::carriedObjectOf = [](engine::GameObject& go) {
        return go.GetComponent<InBottleObject>();
    };
}

}  // namespace tavimor
