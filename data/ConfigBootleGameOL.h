/*
 * Declares a record of one bottle launch and the table that hands out the launches of a map as a
 * list.
 */
#pragma once
// Bottle launches per map of the online mode; nothing loads it.
#include <string>

#include "data/GConfigDataTable.h"

class ConfigBootleGameOLRecord {
  public:
    int mapID = 0;
    std::string mapName;
    int team = 0;
    float time = 0;
    std::string bottlePrefab;
    float xPos = 0;
    float yPos = 0;
    float xForce = 0;
    float yForce = 0;
    float torque = 0;
    float mass = 0;

    static void Register();
};

// Stops the files that include this header from instantiating the table themselves; the .cpp holds
// the one definition.
extern template class GFramework::GConfigDataTable<ConfigBootleGameOLRecord>;

class ConfigBootleGameOL : public GFramework::GConfigDataTable<ConfigBootleGameOLRecord> {
  public:
    ConfigBootleGameOL() : GConfigDataTable("ConfigBootleGameOL") {}
    // Returns a list because mapID is a grouping key here, not a unique one.
    std::shared_ptr<RecordList> getAllBootlesByMapID(int id) const;

  protected:
    void OnDataLoaded() override;
};
