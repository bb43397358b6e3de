#pragma once
// Steps of step-based levels: time, goal, machines and the bottle and effect boxes.
#include <string>
#include <vector>

#include "data/GConfigDataTable.h"

class ConfigLevelStepRecord {
  public:
    int Id = 0;
    float time = 0;
    int scoreGoal = 0;
    std::string machineList;  // "1;2;3"
    int bottleBoxID = 0;
    int effectBoxID = 0;
    std::string descript;

    static void Register();

    // Every item, one that does not parse as 0 (so an empty cell gives [0]).
    std::vector<int> getMachineList() const;
};

extern template class GFramework::GConfigDataTable<ConfigLevelStepRecord>;

class ConfigLevelStep : public GFramework::GConfigDataTable<ConfigLevelStepRecord> {
  public:
    ConfigLevelStep() : GConfigDataTable("ConfigLevelStep") {}
    Record getStepByID(int stepId) const;

  protected:
    void OnDataLoaded() override;
};
