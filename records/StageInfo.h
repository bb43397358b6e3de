#pragma once
// Best score of one stage. Stage maps keep their insertion order, which is the order their
// entries are written out in.
#include <nlohmann/ordered_map.hpp>

struct StageInfo {
    int m_Id = 0;
    int m_Score = 0;

    StageInfo() = default;
    StageInfo(int _Id, int _Score) : m_Id(_Id), m_Score(_Score) {}
    friend bool operator==(const StageInfo&, const StageInfo&) = default;
};

using StageMap = nlohmann::ordered_map<int, StageInfo>;
