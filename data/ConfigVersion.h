/*
 * Declares a name and version pair and its table; the name is the only key, also for GetItemByID,
 * which takes no number.
 */
#pragma once
// Data versions per table name; nothing loads it.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigVersionRecord {
  public:
    std::string name;
    int version = 0;

    static void Register();
};

extern template class GFramework::GConfigDataTable<ConfigVersionRecord>;

class ConfigVersion : public GFramework::GConfigDataTable<ConfigVersionRecord> {
  public:
    ConfigVersion() : GConfigDataTable("ConfigVersion") {}
    Record GetItemByID(const std::string& name) const;
    const RecordList& GetAll() const { return records(); }

  protected:
    void OnDataLoaded() override;
};
