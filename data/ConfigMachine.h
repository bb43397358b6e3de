#pragma once
// The launch machine table: one record per machine.
#include <string>
#include <vector>

#include "data/ZQConfigDataTable.h"
#include "engine/core/Math.h"
#include "records/BottleType.h"

class ConfigMachineRecord {
  public:
    int id = 0;
    float runDelay = 0;
    float endTime = 0;  // 0 or less: never stops
    float minDelayPerTurn = 0;
    float maxDelayPerTurn = 0;
    float delayPerShot = 0;
    int minShotBottlePerTurn = 0;
    int maxShotBottlePerTurn = 0;
    std::string dir;  // angles in degrees, "0;15;-15"
    float minPower = 0;
    float maxPower = 0;
    float posX = 0;
    float posY = 0;
    bool randomDir = false;
    std::string bottle;  // one kind name, or empty for kinds drawn by weight
    bool isShotInverse = false;
    bool IsSticky = false;
    bool patternShot = false;
    std::string patternPos;  // "x,y;x,y"
    float stickyTime = 0;
    float patternTime = 0;

    static void Register();

    std::vector<float> GetDir() const;
    BottleType GetBottle() const;
    std::vector<engine::Vector3> GetPatternPos() const;
};

extern template class ZQFramework::ZQConfigDataTable<ConfigMachineRecord>;

class ConfigMachine : public ZQFramework::ZQConfigDataTable<ConfigMachineRecord> {
  public:
    void RebuildIndex() override;
    const ConfigMachineRecord* GetMachineByID(int id) const;
};
