#pragma once
// Effect boxes of level steps: which effects a step spreads over its bottles.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigBottleEffectBoxRecord {
  public:
    int id = 0;
    std::string effectID;
    float rate = 0;
    std::string note;

    static void Register();
};

extern template class GFramework::GConfigDataTable<ConfigBottleEffectBoxRecord>;

class ConfigBottleEffectBox : public GFramework::GConfigDataTable<ConfigBottleEffectBoxRecord> {
  public:
    ConfigBottleEffectBox() : GConfigDataTable("ConfigBottleEffectBox") {}
    std::shared_ptr<RecordList> getAllByBoxID(int id) const;

  protected:
    void OnDataLoaded() override;
};
