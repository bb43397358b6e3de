#include "data/ConfigUserItem.h"

void ConfigUserItemRecord::Register() {
    using R = ConfigUserItemRecord;
    engine::Reflect<R>("ConfigUserItemRecord")
        .Field("id", &R::id)
        .Field("item", &R::item)
        .Field("levelUnlock", &R::levelUnlock)
        .Field("limit", &R::limit);
}
