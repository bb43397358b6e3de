/*
 * Declares a record of one number and two texts, and a table that finds records by the number or
 * by name.
 */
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

// The matching definition is in the .cpp file, which keeps including files from instantiating the
// template again.
extern template class GFramework::GConfigDataTable<ConfigObjectComboRecord>;

class ConfigObjectCombo : public GFramework::GConfigDataTable<ConfigObjectComboRecord> {
  public:
    ConfigObjectCombo() : GConfigDataTable("ConfigObjectCombo") {}
    Record GetObjectByCombo(int combo) const;
    Record GetObjectByName(const std::string& name) const;
    const RecordList& GetAll() const { return records(); }

  protected:
    void OnDataLoaded() override;
};
