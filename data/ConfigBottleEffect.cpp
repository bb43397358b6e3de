/*
 * Backs the bottle effect table, which can be searched by number or by name; OnDataLoaded builds
 * one index for each of the two lookups.
 */
#include "data/ConfigBottleEffect.h"

#include "data/GConfigDataTableImpl.h"

void ConfigBottleEffectRecord::Register() {
    using R = ConfigBottleEffectRecord;
    engine::Reflect<R>("ConfigBottleEffectRecord")
        .Field("id", &R::id)
        .Field("name", &R::name)
        .Field("prefixPrefab", &R::prefixPrefab)
        .Field("userItemPrefab", &R::userItemPrefab)
        .Field("haveSuffix", &R::haveSuffix)
        .Field("note", &R::note);
}

template class GFramework::GConfigDataTable<ConfigBottleEffectRecord>;

ConfigBottleEffect::Record ConfigBottleEffect::GetObjectByID(int ID) const {
    return FindRecordByIndex<int>("id", ID);
}

ConfigBottleEffect::Record ConfigBottleEffect::GetObjectByName(const std::string& name) const {
    return FindRecordByIndex<std::string>("name", name);
}

void ConfigBottleEffect::OnDataLoaded() {
    // Both indexes are needed: the first serves GetObjectByID with int keys, the second
    // GetObjectByName with string keys.
    RebuildIndexField<int>("id");
    RebuildIndexField<std::string>("name");
}
