/*
 * Registers the shop columns and finds an item through the id index, the one index this table
 * builds once its data is loaded.
 */
#include "data/ConfigShop.h"

#include "data/GConfigDataTableImpl.h"

void ConfigShopRecord::Register() {
    using R = ConfigShopRecord;
    engine::Reflect<R>("ConfigShopRecord")
        .Field("id", &R::id)
        .Field("item", &R::item)
        .Field("cost", &R::cost)
        .Field("number", &R::number)
        .Field("note", &R::note);
}

template class GFramework::GConfigDataTable<ConfigShopRecord>;

ConfigShop::Record ConfigShop::GetItemByID(int id) const {
    return FindRecordByIndex<int>("id", id);
}

void ConfigShop::OnDataLoaded() {
    RebuildIndexField<int>("id");
}
