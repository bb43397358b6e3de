#pragma once
// Tips, each shown in one or more tip groups.
#include <string>
#include <vector>

#include "data/GConfigDataTable.h"

class ConfigTipRecord {
  public:
    int id = 0;
    std::string groups;  // "1;3"
    std::string note;

    static void Register();

    int GetStringId() const { return id + 400000; }
    // The items that parse as whole numbers; the others are skipped.
    std::vector<int> GetGroups() const;
};

extern template class GFramework::GConfigDataTable<ConfigTipRecord>;

class ConfigTip : public GFramework::GConfigDataTable<ConfigTipRecord> {
  public:
    ConfigTip() : GConfigDataTable("ConfigTip") {}
    Record GetObjectByID(int ID) const;
    std::shared_ptr<RecordList> getAllMachinesInLevel(int id) const;

  protected:
    void OnDataLoaded() override;
};
