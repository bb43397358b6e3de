#pragma once
// A copy of one level record for the level editor; a missing record gives an empty level on
// background 1.
#include <vector>

#include "play/BackgroundContainer.h"
#include "records/MissionData.h"
#include "records/BottleData.h"
#include "records/BottleType.h"

class LevelData {
  public:
    LevelData() = default;
    explicit LevelData(int id);

    int level = 0;
    int time = 0;
    int live = 0;
    int scorePass = 0;
    int reward = 0;
    int amountDog = 0;
    int maxDog = 0;
    std::vector<MissionData> missions;
    std::vector<BottleData> bottles;
    std::vector<int> machines;
    Background bg = Background::Bg1;
    std::vector<eBottleEffect> effects;
    float effectRate = 0;
    std::vector<std::vector<int>> patterns;
    std::vector<int> effectPatterns;
    int bossID = 0;
};
