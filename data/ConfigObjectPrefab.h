/*
 * Declares a record that pairs an id and a name with a path text, and the table that finds it by
 * either key.
 */
#pragma once
// Object templates of the second table framework: id, name and resource path.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigObjectPrefabRecord {
  public:
    int id = 0;
    std::string name;
    std::string prefabPath;
    std::string notes;

    static void Register();
};

extern template class GFramework::GConfigDataTable<ConfigObjectPrefabRecord>;

class ConfigObjectPrefab : public GFramework::GConfigDataTable<ConfigObjectPrefabRecord> {
  public:
    ConfigObjectPrefab() : GConfigDataTable("ConfigObjectPrefab") {}
    Record GetObjectByID(int ID) const;
    Record GetObjectByName(const std::string& name) const;
    // Passes on the base table's records with no filter, despite the name.
    const RecordList& GetObjectSeason() const { return records(); }

  protected:
    void OnDataLoaded() override;
};
