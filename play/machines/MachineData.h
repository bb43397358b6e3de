#pragma once
// A machine's settings, read from the machine table; a missing record gives an idle machine.
#include <vector>

#include "engine/core/Math.h"
#include "records/BottleType.h"

class MachineData {
  public:
    MachineData() = default;
    // Reads the record of `id` (loading the machine table on first use).
    explicit MachineData(int id);

    int id = 0;
    float runDelay = 0;
    float endTime = 0;  // 0 or less: never stops
    float minDelayPerTurn = 0;
    float maxDelayPerTurn = 0;
    float delayPerShot = 0;
    int minShotBottlePerTurn = 0;
    int maxShotBottlePerTurn = 0;  // exclusive bound
    std::vector<float> dir;        // launch angles in degrees
    float minPower = 0;
    float maxPower = 0;
    float posX = 0;
    float posY = 0;
    bool randomDir = false;
    BottleType bottle = BottleType::None;  // None: drawn by weight
    bool isShotInverse = false;
    bool IsSticky = false;
    bool patternShot = false;
    std::vector<engine::Vector3> patternPos;
    float stickyTime = 0;
    float patternTime = 0.5f;
};
