/*
 * Registers the purchase columns, compiles the table template for them, and finds a purchase by
 * its numeric id or its product text.
 */
#include "data/ConfigPurchase.h"

#include "data/GConfigDataTableImpl.h"

void ConfigPurchaseRecord::Register() {
    using R = ConfigPurchaseRecord;
    engine::Reflect<R>("ConfigPurchaseRecord")
        .Field("id", &R::id)
        .Field("productId", &R::productId)
        .Field("coin", &R::coin)
        .Field("cost", &R::cost)
        .Field("note", &R::note);
}

template class GFramework::GConfigDataTable<ConfigPurchaseRecord>;

ConfigPurchase::Record ConfigPurchase::GetItemByID(int id) const {
    return FindRecordByIndex<int>("id", id);
}

ConfigPurchase::Record ConfigPurchase::GetItemByProductId(const std::string& productId) const {
    return FindRecordByIndex<std::string>("productId", productId);
}

// Both lookups above depend on these indexes; a renamed field must change here, in Register and in
// the lookup.
void ConfigPurchase::OnDataLoaded() {
    RebuildIndexField<int>("id");
    RebuildIndexField<std::string>("productId");
}
