#include "data/ConfigPurchase.h"

void ConfigPurchaseRecord::Register() {
    using R = ConfigPurchaseRecord;
    engine::Reflect<R>("ConfigPurchaseRecord")
        .Field("id", &R::id)
        .Field("productId", &R::productId)
        .Field("coin", &R::coin)
        .Field("cost", &R::cost)
        .Field("note", &R::note);
}
