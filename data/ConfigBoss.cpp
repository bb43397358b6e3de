#include "data/ConfigBoss.h"

#include "data/ConfigCells.h"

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
    return ConfigCells::EnumList<EffectID>(effects);
}

bool ConfigBoss::HasBoss(int ID) const {
    for (const ConfigBossRecord& r : Records())
        if (r.ID == ID) return true;
    return false;
}
