/*
 * Declares the bottle effect record and its table, with lookups by id and by name and access to
 * the whole list.
 */
#pragma once
// Bottle effects of the second table framework.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigBottleEffectRecord {
  public:
    int id = 0;
    std::string name;
    std::string prefixPrefab;
    std::string userItemPrefab;
    int haveSuffix = 0;
    std::string note;

    static void Register();

    // "Coin" gives "Game/UserItem/Coin". An empty cell still gives the bare prefix
    // "Game/UserItem/", so test userItemPrefab itself to learn whether there is one.
    std::string GetUserItemPrefab() const { return "Game/UserItem/" + userItemPrefab; }
};

extern template class GFramework::GConfigDataTable<ConfigBottleEffectRecord>;

class ConfigBottleEffect : public GFramework::GConfigDataTable<ConfigBottleEffectRecord> {
  public:
    ConfigBottleEffect() : GConfigDataTable("ConfigBottleEffect") {}
    Record GetObjectByID(int ID) const;
    Record GetObjectByName(const std::string& name) const;
    const RecordList& getAll() const { return records(); }

  protected:
    void OnDataLoaded() override;
};
