#pragma once
// User items of the online profile: unlock level and limit.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigUserItemRecord {
  public:
    int id = 0;
    std::string item;
    int levelUnlock = 0;
    int limit = 0;

    static void Register();

    int GetNameId() const { return id + 600000; }
    int GetDesId() const { return id + 610000; }
    int GetLimitId() const { return id + 620000; }
};

extern template class GFramework::GConfigDataTable<ConfigUserItemRecord>;

class ConfigUserItem : public GFramework::GConfigDataTable<ConfigUserItemRecord> {
  public:
    ConfigUserItem() : GConfigDataTable("ConfigUserItem") {}
    const RecordList& GetAll() const { return records(); }
    // By the item text, despite the name.
    Record GetItemByID(const std::string& id) const;

  protected:
    void OnDataLoaded() override;
};
