#pragma once
// The booster table: boosters on sale before a level.
#include <string>

#include "records/Booster.h"
#include "data/ZQConfigDataTable.h"

class ConfigBoosterItem {
  public:
    int id = 0;  // a Booster value
    std::string name;
    int value = 0;  // strength; for BombShield the shields a level gains
    std::string description;
    int price = 0;   // coins
    int amount = 0;  // boosters received for the price
    int unlockLevel = 0;

    static void Register();
    ::Booster type() const { return static_cast<::Booster>(id); }
};

extern template class ZQFramework::ZQConfigDataTable<ConfigBoosterItem>;

class ConfigBooster : public ZQFramework::ZQConfigDataTable<ConfigBoosterItem> {
  public:
    void RebuildIndex() override;
    const ConfigBoosterItem* GetItem(int id) const;
    const ConfigBoosterItem* GetItem(::Booster booster) const {
        return GetItem(static_cast<int>(booster));
    }
    // 0 when the table has no record for the booster.
    int GetBoosterValue(::Booster type) const;
};
