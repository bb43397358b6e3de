/*
 * Backs the booster table: reflection names for the record's fields, an index on id, and lookups
 * that go through that index.
 */
#include "data/ConfigBooster.h"

#include "data/ZQConfigDataTableImpl.h"

void ConfigBoosterItem::Register() {
    using R = ConfigBoosterItem;
    engine::Reflect<R>("ConfigBoosterItem")
        .Field("id", &R::id)
        .Field("name", &R::name)
        .Field("value", &R::value)
        .Field("description", &R::description)
        .Field("price", &R::price)
        .Field("amount", &R::amount)
        .Field("unlockLevel", &R::unlockLevel);
}

int ConfigBooster::GetBoosterValue(::Booster type) const {
    // The enum overload casts to int and ends in GetItem(int), where a missing id shows as null.
    const ConfigBoosterItem* item = GetItem(type);
    return item ? item->value : 0;
}

template class ZQFramework::ZQConfigDataTable<ConfigBoosterItem>;

// GetItem searches this same "id" index with an int key, so both must change together.
void ConfigBooster::RebuildIndex() {
    RebuildIndexByField<int>("id", false);
}

const ConfigBoosterItem* ConfigBooster::GetItem(int id) const {
    return GetRecordByIndex<int>("id", id);
}
