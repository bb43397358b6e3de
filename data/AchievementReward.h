#pragma once
// One reward of an achievement: an inventory id and how many.
#include <string>

struct AchievementReward {
    std::string item;
    int number = 0;
    friend bool operator==(const AchievementReward&, const AchievementReward&) = default;
};
