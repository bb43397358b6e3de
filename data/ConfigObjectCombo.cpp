#include "data/ConfigObjectCombo.h"

void ConfigObjectComboRecord::Register() {
    using R = ConfigObjectComboRecord;
    engine::Reflect<R>("ConfigObjectComboRecord")
        .Field("combo", &R::combo)
        .Field("name", &R::name)
        .Field("note", &R::note);
}
