#include "data/ConfigEffect.h"

void ConfigEffectRecord::Register() {
    using R = ConfigEffectRecord;
    engine::Reflect<R>("ConfigEffectRecord")
        .Field("ID", &R::ID)
        .Field("NameEffect", &R::NameEffect)
        .Field("TimeEffect", &R::TimeEffect)
        .Field("Value", &R::Value);
}

bool ConfigEffect::HasBoss(int ID) const {
    for (const ConfigEffectRecord& r : Records())
        if (r.ID == ID) return true;
    return false;
}
