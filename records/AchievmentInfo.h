/*
 * A plain value record compared field by field, and a map of such records in which finding a key
 * scans the entries one after another.
 */
#pragma once
// Progress of one achievement. Achievement maps keep their insertion order.
#include <nlohmann/ordered_map.hpp>

struct AchievmentInfo {
    int m_Id = 0;
    int m_Complete = 0;
    bool m_Is_Complete = false;
    bool m_Is_GetGift = false;

    AchievmentInfo() = default;
    AchievmentInfo(int _Id, int _Complete, bool _Is_Complete, bool _Is_GetGift)
        : m_Id(_Id),
          m_Complete(_Complete),
          m_Is_Complete(_Is_Complete),
          m_Is_GetGift(_Is_GetGift) {}
    // Two records with the same id but different progress are unequal.
    friend bool operator==(const AchievmentInfo&, const AchievmentInfo&) = default;
};

using AchievementMap = nlohmann::ordered_map<int, AchievmentInfo>;
