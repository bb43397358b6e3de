#pragma once
// One pattern's record: its machines and live time, from the pattern or effect-pattern table.
#include <string>
#include <vector>

class PatternData {
  public:
    PatternData() = default;
    PatternData(int id, bool isEffect);

    int id = 0;
    std::string name;
    float liveTime = 0;  // 0 or less: never hands over by itself
    std::vector<int> machines;
};

// A small record nothing uses.
class Pattern {
  public:
    int id = 1;
    float timeNext = 2;
};
