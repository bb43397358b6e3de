/*
 * Backs the table of bottle launches, where several records may share a mapID. OnDataLoaded builds
 * the index on that column and getAllBootlesByMapID reads it.
 */
#include "data/ConfigBootleGameOL.h"

#include "data/GConfigDataTableImpl.h"

void ConfigBootleGameOLRecord::Register() {
    using R = ConfigBootleGameOLRecord;
    engine::Reflect<R>("ConfigBootleGameOLRecord")
        .Field("mapID", &R::mapID)
        .Field("mapName", &R::mapName)
        .Field("team", &R::team)
        .Field("time", &R::time)
        .Field("bottlePrefab", &R::bottlePrefab)
        .Field("xPos", &R::xPos)
        .Field("yPos", &R::yPos)
        .Field("xForce", &R::xForce)
        .Field("yForce", &R::yForce)
        .Field("torque", &R::torque)
        .Field("mass", &R::mass);
}

// The header declares this instantiation extern, so the template's code is generated here, where
// the Impl header is included.
template class GFramework::GConfigDataTable<ConfigBootleGameOLRecord>;

std::shared_ptr<ConfigBootleGameOL::RecordList> ConfigBootleGameOL::getAllBootlesByMapID(
    int id) const {
    return FindRecordsByIndex<int>("mapID", id);
}

void ConfigBootleGameOL::OnDataLoaded() {
    // Must keep the column name and key type that getAllBootlesByMapID asks for.
    RebuildIndexField<int>("mapID");
}
