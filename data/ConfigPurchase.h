#pragma once
// Store purchases of the second table framework.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigPurchaseRecord {
  public:
    int id = 0;
    std::string productId;
    int coin = 0;
    float cost = 0;
    std::string note;

    static void Register();
};

class ConfigPurchase : public GFramework::GConfigDataTable<ConfigPurchaseRecord> {
  public:
    ConfigPurchase() : GConfigDataTable("ConfigPurchase") {}
    const RecordList& GetAll() const { return records(); }
    Record GetItemByID(int id) const { return FindRecordByIndex<int>("id", id); }
    Record GetItemByProductId(const std::string& productId) const {
        return FindRecordByIndex<std::string>("productId", productId);
    }

  protected:
    void OnDataLoaded() override {
        RebuildIndexField<int>("id");
        RebuildIndexField<std::string>("productId");
    }
};
