/*
 * Declares a shop record, which derives two further ids from its own, and its table.
 */
#pragma once
// Shop items bought with gold.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigShopRecord {
  public:
    int id = 0;
    std::string item;
    int cost = 0;
    int number = 0;
    std::string note;

    static void Register();

    // Item 5 gives 310005 here and 320005 below. Item ids must stay under 10000, or name ids run
    // into the description range.
    int GetNameId() const { return id + 310000; }
    int GetDescriptId() const { return id + 320000; }
};

extern template class GFramework::GConfigDataTable<ConfigShopRecord>;

class ConfigShop : public GFramework::GConfigDataTable<ConfigShopRecord> {
  public:
    ConfigShop() : GConfigDataTable("ConfigShop") {}
    const RecordList& GetAll() const { return records(); }
    Record GetItemByID(int id) const;

  protected:
    void OnDataLoaded() override;
};
