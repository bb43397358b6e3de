#include "data/ConfigShop.h"

void ConfigShopRecord::Register() {
    using R = ConfigShopRecord;
    engine::Reflect<R>("ConfigShopRecord")
        .Field("id", &R::id)
        .Field("item", &R::item)
        .Field("cost", &R::cost)
        .Field("number", &R::number)
        .Field("note", &R::note);
}
