/*
 * Backs the preload table: records are found by a text id, and the two list cells of a record are
 * parsed on request into counts by name.
 */
#include "data/ConfigBottlePreload.h"

#include "app/Utils.h"
#include "data/GConfigDataTableImpl.h"

void ConfigBottlePreloadRecord::Register() {
    using R = ConfigBottlePreloadRecord;
    engine::Reflect<R>("ConfigBottlePreloadRecord")
        .Field("id", &R::id)
        .Field("bottlePreload", &R::bottlePreload)
        .Field("inBottlePreload", &R::inBottlePreload)
        .Field("note", &R::note);
}

std::optional<std::map<std::string, int>> ConfigBottlePreloadRecord::GetBottles() const {
    // Both cells go through the same parser, so their formats must stay alike; "[a,2;b,1]" stands
    // for a with 2 and b with 1.
    return Utils::GetValueConfigFromString(bottlePreload);
}

std::optional<std::map<std::string, int>> ConfigBottlePreloadRecord::GetInBottles() const {
    return Utils::GetValueConfigFromString(inBottlePreload);
}

template class GFramework::GConfigDataTable<ConfigBottlePreloadRecord>;

ConfigBottlePreload::Record ConfigBottlePreload::GetObjectByID(const std::string& id) const {
    return FindRecordByIndex<std::string>("id", id);
}

void ConfigBottlePreload::OnDataLoaded() {
    // The key type is std::string because this table's id is text; an int index would not match
    // GetObjectByID.
    RebuildIndexField<std::string>("id");
}
