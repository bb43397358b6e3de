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

class ConfigObjectPrefab : public GFramework::GConfigDataTable<ConfigObjectPrefabRecord> {
  public:
    ConfigObjectPrefab() : GConfigDataTable("ConfigObjectPrefab") {}
    Record GetObjectByID(int ID) const { return FindRecordByIndex<int>("id", ID); }
    Record GetObjectByName(const std::string& name) const {
        return FindRecordByIndex<std::string>("name", name);
    }
    const RecordList& GetObjectSeason() const { return records(); }

  protected:
    void OnDataLoaded() override {
        RebuildIndexField<int>("id");
        RebuildIndexField<std::string>("name");
    }
};
