#pragma once
// Counters of bottles, cats and effects by id. Nothing counts into them yet.
#include <map>
#include <string>

#include "app/ManualSingletonMono.h"

class Achievement : public ManualSingletonMono<Achievement> {
  public:
    void Awake() override;

    void AddBottle(const std::string& id) { ++bottles[id]; }
    void AddCat(const std::string& id) { ++cats[id]; }
    void AddEffect(const std::string& id) { ++effects[id]; }
    void Load() {}
    void Save() {}

  protected:
    std::map<std::string, int> bottles;
    std::map<std::string, int> cats;
    std::map<std::string, int> effects;
};
