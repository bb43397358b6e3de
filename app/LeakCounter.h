#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A record of object counts for leak hunting; nothing fills it.
class LeakCounter {
  public:
    int allCounters = 0;
    std::unordered_map<std::string, int> objectInstances;
    std::vector<std::pair<std::string, int>> sortedObjectInstances;
};
