/*
 * Sorts bottle kinds by one stateless switch, so a kind without a case here counts as not
 * cat-style.
 */
#include "records/BottleData.h"

bool BottleData::IsTavimorStyle(BottleType type, bool IsEffect) {
    switch (type) {
        case BottleType::MeoXanh:
        case BottleType::MeoCu:
        case BottleType::MeoDieu:
        case BottleType::MeoDom:
        case BottleType::MeoEmBe:
        case BottleType::MeoGau:
        case BottleType::MeoHotHoang:
        case BottleType::MeoLoXo:
        case BottleType::MeoTrang:
        case BottleType::MeoTruiLong:
            return true;
        case BottleType::MeoHenXui:
        case BottleType::MeoTenLua:
            return !IsEffect;
        // The clocks land here too, although BottlePrefabName::AllCat lists them beside the cats.
        default:
            return false;
    }
}
