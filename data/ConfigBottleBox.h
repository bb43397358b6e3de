#pragma once
// Bottle boxes of level steps: which bottles a step draws from, and how many of each.
#include <memory>
#include <string>
#include <vector>

#include "data/GConfigDataTable.h"
#include "records/BottleShotManager.h"

class ConfigBottleBoxRecord {
  public:
    int id = 0;
    std::string bottlePrefab;
    int count = 0;
    std::string param;  // "bottleA:3;bottleB:1"
    std::string descript;

    static void Register();

    // Null for an empty cell; an item that is not two parts is skipped, a count that does
    // not parse is 0.
    std::shared_ptr<std::vector<BottleShotManager::BottleParam>> GetParams() const;
};

extern template class GFramework::GConfigDataTable<ConfigBottleBoxRecord>;

class ConfigBottleBox : public GFramework::GConfigDataTable<ConfigBottleBoxRecord> {
  public:
    ConfigBottleBox() : GConfigDataTable("ConfigBottleBox") {}
    std::shared_ptr<RecordList> getAllBottleRateByID(int id) const;

  protected:
    void OnDataLoaded() override;
};
