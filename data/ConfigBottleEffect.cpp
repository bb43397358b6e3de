#include "data/ConfigBottleEffect.h"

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
