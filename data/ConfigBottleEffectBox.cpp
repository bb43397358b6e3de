/*
 * Backs the effect box table, where the rows sharing an id make up one box; getAllByBoxID returns
 * them through the index that OnDataLoaded builds.
 */
#include "data/ConfigBottleEffectBox.h"

#include "data/GConfigDataTableImpl.h"

void ConfigBottleEffectBoxRecord::Register() {
    using R = ConfigBottleEffectBoxRecord;
    engine::Reflect<R>("ConfigBottleEffectBoxRecord")
        .Field("id", &R::id)
        .Field("effectID", &R::effectID)
        .Field("rate", &R::rate)
        .Field("note", &R::note);
}

template class GFramework::GConfigDataTable<ConfigBottleEffectBoxRecord>;

std::shared_ptr<ConfigBottleEffectBox::RecordList> ConfigBottleEffectBox::getAllByBoxID(
    int id) const {
    return FindRecordsByIndex<int>("id", id);
}

void ConfigBottleEffectBox::OnDataLoaded() {
    // Name and key type must stay the same as in getAllByBoxID.
    RebuildIndexField<int>("id");
}
