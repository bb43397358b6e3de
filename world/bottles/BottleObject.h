#pragma once
// The spawn record a launch machine hands to the bottle it fires.
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class MachineHandler;

class BottleObject {
  public:
    BottleObject() = default;
    BottleObject(std::string res, engine::Ref<MachineHandler> parent)
        : machineParent(std::move(parent)), prefab(std::move(res)) {}

    engine::Ref<MachineHandler> machineParent;
    std::string prefab;  // "Game/Bottle/" + name
    int hp = 1;          // slices still needed
    float delayTime = 0;
    int layer = 0;
    engine::Vector3 setupPos;  // where a pattern shot moves the bottle before its release
    bool haveSetupPos = false;
    float stickyTime = 0;   // seconds hanging at setupPos
    float patternTime = 0;  // seconds of the move to setupPos
};
