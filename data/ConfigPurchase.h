/*
 * Declares a purchase record and its table, which can be searched by either of two keys or walked
 * as a whole.
 */
#pragma once
// Store purchases of the second table framework.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigPurchaseRecord {
  public:
    // The numeric key; productId below is a second, independent key with its own index.
    int id = 0;
    std::string productId;
    int coin = 0;
    float cost = 0;
    std::string note;

    static void Register();
};

extern template class GFramework::GConfigDataTable<ConfigPurchaseRecord>;

class ConfigPurchase : public GFramework::GConfigDataTable<ConfigPurchaseRecord> {
  public:
    ConfigPurchase() : GConfigDataTable("ConfigPurchase") {}
    const RecordList& GetAll() const { return records(); }
    Record GetItemByID(int id) const;
    Record GetItemByProductId(const std::string& productId) const;

  protected:
    void OnDataLoaded() override;
};
