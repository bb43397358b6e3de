#pragma once
// Combo names of the second table framework.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigObjectComboRecord {
  public:
    int combo = 0;
    std::string name;
    std::string note;

    static void Register();
};

class ConfigObjectCombo : public GFramework::GConfigDataTable<ConfigObjectComboRecord> {
  public:
    ConfigObjectCombo() : GConfigDataTable("ConfigObjectCombo") {}
    Record GetObjectByCombo(int combo) const { return FindRecordByIndex<int>("combo", combo); }
    Record GetObjectByName(const std::string& name) const {
        return FindRecordByIndex<std::string>("name", name);
    }
    const RecordList& GetAll() const { return records(); }

  protected:
    void OnDataLoaded() override {
        RebuildIndexField<int>("combo");
        RebuildIndexField<std::string>("name");
    }
};
