/*
 * Maps the effect columns and offers two ways to find an id: an index lookup for the record and a
 * plain scan that only tells whether it exists.
 */
#include "data/ConfigEffect.h"

#include "data/ZQConfigDataTableImpl.h"

void ConfigEffectRecord::Register() {
    using R = ConfigEffectRecord;
    engine::Reflect<R>("ConfigEffectRecord")
        .Field("ID", &R::ID)
        .Field("NameEffect", &R::NameEffect)
        .Field("TimeEffect", &R::TimeEffect)
        .Field("Value", &R::Value);
}

// Walks the records directly, so the answer does not depend on RebuildIndex having run.
bool ConfigEffect::HasBoss(int ID) const {
    for (const ConfigEffectRecord& r : Records())
        if (r.ID == ID) return true;
    return false;
}

template class ZQFramework::ZQConfigDataTable<ConfigEffectRecord>;

void ConfigEffect::RebuildIndex() {
    RebuildIndexByField<int>("ID", false);
}

const ConfigEffectRecord* ConfigEffect::GetLeveByID(int ID) const {
    return GetRecordByIndex<int>("ID", ID);
}
