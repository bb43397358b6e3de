#pragma once
#include "records/Booster.h"

// One gift of the gift popup.
struct GiftContent {
    GiftContent(Booster b, int a) : booster(b), amount(a) {}
    Booster booster;
    int amount;
};
