/*
 * Backs the boss table. GetLeveByID goes through the index that RebuildIndex makes, while HasBoss
 * walks the records and so does not need it.
 */
#include "data/ConfigBoss.h"

#include "data/ConfigCells.h"
#include "data/ZQConfigDataTableImpl.h"

void ConfigBossRecord::Register() {
    using R = ConfigBossRecord;
    engine::Reflect<R>("ConfigBossRecord")
        .Field("ID", &R::ID)
        .Field("name", &R::name)
        .Field("pathImg", &R::pathImg)
        .Field("effects", &R::effects)
        .Field("timeWaitNext", &R::timeWaitNext);
}

std::vector<EffectID> ConfigBossRecord::GetEffects() const {
    // The cell is parsed anew on each call, so a caller that needs the effects often should keep
    // the result.
    return ConfigCells::EnumList<EffectID>(effects);
}

bool ConfigBoss::HasBoss(int ID) const {
    for (const ConfigBossRecord& r : Records())
        if (r.ID == ID) return true;
    return false;
}

template class ZQFramework::ZQConfigDataTable<ConfigBossRecord>;

void ConfigBoss::RebuildIndex() {
    // GetLeveByID uses the same "ID" name and int key; the capitals matter, since Register names
    // the field that way.
    RebuildIndexByField<int>("ID", false);
}

const ConfigBossRecord* ConfigBoss::GetLeveByID(int ID) const {
    return GetRecordByIndex<int>("ID", ID);
}
