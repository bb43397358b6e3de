/*
 * Registers the tip columns, splits a tip's group list into numbers, and looks tips up by id,
 * either one or all that match.
 */
#include "data/ConfigTip.h"

#include "data/GConfigDataTableImpl.h"
#include "engine/core/Text.h"

void ConfigTipRecord::Register() {
    using R = ConfigTipRecord;
    engine::Reflect<R>("ConfigTipRecord")
        .Field("id", &R::id)
        .Field("groups", &R::groups)
        .Field("note", &R::note);
}

// Order and duplicates are kept: "3;x;3" gives 3 and 3.
std::vector<int> ConfigTipRecord::GetGroups() const {
    std::vector<int> list;
    for (const std::string& item : engine::Text::Split(groups, ';'))
        if (const auto group = engine::Text::TryParseInt32(item)) list.push_back(*group);
    return list;
}

template class GFramework::GConfigDataTable<ConfigTipRecord>;

ConfigTip::Record ConfigTip::GetObjectByID(int ID) const {
    return FindRecordByIndex<int>("id", ID);
}

// Searches the same id index as GetObjectByID; neither machines nor levels take part.
std::shared_ptr<ConfigTip::RecordList> ConfigTip::getAllMachinesInLevel(int id) const {
    return FindRecordsByIndex<int>("id", id);
}

void ConfigTip::OnDataLoaded() {
    RebuildIndexField<int>("id");
}
