#include "data/ConfigBottleEffectBox.h"

void ConfigBottleEffectBoxRecord::Register() {
    using R = ConfigBottleEffectBoxRecord;
    engine::Reflect<R>("ConfigBottleEffectBoxRecord")
        .Field("id", &R::id)
        .Field("effectID", &R::effectID)
        .Field("rate", &R::rate)
        .Field("note", &R::note);
}
