#pragma once
// A boss record read from the boss table.
#include <string>
#include <vector>

#include "records/EffectID.h"

class BossData {
  public:
    int ID = 0;
    std::string name;
    std::string pathImg;
    std::vector<EffectID> effects;
    float timeWaitNext = 0;

    explicit BossData(int ID);
};
