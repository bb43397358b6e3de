/*
 * Registers the item columns and finds a record by its item text, so the id in GetItemByID is
 * matched against that column and not the numeric one.
 */
#include "data/ConfigUserItem.h"

#include "data/GConfigDataTableImpl.h"

void ConfigUserItemRecord::Register() {
    using R = ConfigUserItemRecord;
    engine::Reflect<R>("ConfigUserItemRecord")
        .Field("id", &R::id)
        .Field("item", &R::item)
        .Field("levelUnlock", &R::levelUnlock)
        .Field("limit", &R::limit);
}

template class GFramework::GConfigDataTable<ConfigUserItemRecord>;

ConfigUserItem::Record ConfigUserItem::GetItemByID(const std::string& id) const {
    return FindRecordByIndex<std::string>("item", id);
}

void ConfigUserItem::OnDataLoaded() {
    RebuildIndexField<int>("id");
    RebuildIndexField<std::string>("item");
}
