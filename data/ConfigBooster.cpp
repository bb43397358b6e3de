#include "data/ConfigBooster.h"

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
    const ConfigBoosterItem* item = GetItem(type);
    return item ? item->value : 0;
}
