/*
 * Declares the preload record, which keeps its two lists as cell text, and the table that finds a
 * record by its text id.
 */
#pragma once
// Templates to make ahead of play, per preload id.
#include <map>
#include <optional>
#include <string>

#include "data/GConfigDataTable.h"

class ConfigBottlePreloadRecord {
  public:
    std::string id;
    std::string bottlePreload;    // "[name,count;name,count]"
    std::string inBottlePreload;  // the same form
    std::string note;

    static void Register();

    // The result is optional, so test it before use. Being a map, it holds one count per name and
    // runs in name order, not cell order.
    std::optional<std::map<std::string, int>> GetBottles() const;
    std::optional<std::map<std::string, int>> GetInBottles() const;
};

extern template class GFramework::GConfigDataTable<ConfigBottlePreloadRecord>;

class ConfigBottlePreload : public GFramework::GConfigDataTable<ConfigBottlePreloadRecord> {
  public:
    ConfigBottlePreload() : GConfigDataTable("ConfigBottlePreload") {}
    Record GetObjectByID(const std::string& id) const;

  protected:
    void OnDataLoaded() override;
};
