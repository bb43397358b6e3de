/*
 * Turns a bottle kind into a template name. Kinds with one look answer a constant directly, while
 * the others pass a list of looks to GetRandom, which also serves draws from AllCat. The lists
 * never change after start-up, and no generator is kept between calls.
 */
#include "records/BottlePrefabName.h"

#include <random>

#include "engine/time/Time.h"

// These lists are built during static initialization, so initializers of globals in other source
// files must not count on them being filled. Each entry is equally likely to be drawn, and listing
// a name twice would double its share.
const std::vector<std::string> BottlePrefabName::bottlePhanThan = {
    "bottlePhanThan_BR", "bottlePhanThan_GP", "bottlePhanThan_RG"};
const std::vector<std::string> BottlePrefabName::bottleStar = {"bottleStar1", "bottleStar2",
                                                               "bottleStar5"};
const std::vector<std::string> BottlePrefabName::bottleBones = {"bottleBone1", "bottleBone2",
                                                                "bottleBone5"};
const std::vector<std::string> BottlePrefabName::bottleBoxs = {"bottleBox_Up", "bottleBox_Down"};
const std::vector<std::string> BottlePrefabName::bottleDogs = {
    "bottleDog1", "bottleDog2", "bottleDog3", "bottleDog4", "bottleDog5"};
const std::vector<std::string> BottlePrefabName::bottleIce = {"bottleIce3", "bottleIce4",
                                                              "bottleIce5"};
// With one entry the draw can only answer that name; adding a second name here is enough to give
// the kind another look.
const std::vector<std::string> BottlePrefabName::bottleBomb = {"bottleLiquidBoom1"};
const std::vector<std::string> BottlePrefabName::bottleMinusBomb = {"bottleLiquidBoom5b"};

// None and kinds without a case answer an empty name, so a caller has to be ready for it, and a
// new BottleType member needs its own case.
std::string BottlePrefabName::GetBottle(BottleType type) {
    switch (type) {
        case BottleType::RedClock:
            return bottleClockRed;
        case BottleType::BlackClock:
            return bottleClockBlack;
        case BottleType::FrozenClock:
            return bottleFrozenClock;
        case BottleType::PhanThan:
            return BottlePhanThan();
        case BottleType::Star:
            return BottleStar();
        case BottleType::Bone:
            return BottleBone();
        case BottleType::Box:
            return BottleBox();
        case BottleType::Dog:
            return BottleDog();
        case BottleType::Ice:
            return BottleIce();
        case BottleType::Bomb:
            return BottleBomb();
        case BottleType::MeoXanh:
            return bottleMeoXanh;
        case BottleType::MeoCu:
            return bottleMeoCu;
        case BottleType::MeoDieu:
            return bottleMeoDieu;
        case BottleType::MeoDom:
            return bottleMeoDom;
        case BottleType::MeoEmBe:
            return bottleMeoEmBe;
        case BottleType::MeoGau:
            return bottleMeoGau;
        case BottleType::MeoHenXui:
            return bottleMeoHenXui;
        case BottleType::MeoHotHoang:
            return bottleMeoHotHoang;
        case BottleType::MeoLoXo:
            return bottleMeoLoXo;
        case BottleType::MeoTenLua:
            return bottleMeoTenLua;
        case BottleType::MeoTrang:
            return bottleMeoTrang;
        case BottleType::MeoTruiLong:
            return bottleMeoTruiLong;
        case BottleType::StickyBomb:
            return bottleStickyBomb;
        case BottleType::MinusBomb:
            return BottleMinusBomb();
        case BottleType::Frenzy:
            return bottleFrenzy;
        default:
            return "";
    }
}

// Built on the first call from compile-time constants, so it does not depend on the lists above
// being ready. The returned reference stays valid afterwards.
const std::vector<std::string>& BottlePrefabName::AllCat() {
    static const std::vector<std::string> allCat = {
        bottleClockRed, bottleClockBlack, bottleFrozenClock, bottleMeoCu,       bottleMeoDieu,
        bottleMeoDom,   bottleMeoEmBe,    bottleMeoGau,      bottleMeoHenXui,   bottleMeoHotHoang,
        bottleMeoLoXo,  bottleMeoTenLua,  bottleMeoTrang,    bottleMeoTruiLong, bottleMeoXanh};
    return allCat;
}

std::string BottlePrefabName::GetRandom(const std::vector<std::string>& array) {
    // Without this check, size() - 1 would wrap around to the largest size_t and the index would
    // run past the array.
    if (array.empty()) return "";
    // A fresh generator per call, seeded from the tick.
    std::minstd_rand gen(static_cast<std::minstd_rand::result_type>(
        static_cast<std::uint64_t>(engine::Time::TickMilliseconds()) % 2147483646u + 1u));
    // The seed lies between 1 and 2147483646: tick 0 gives 1, tick 2147483646 gives 1 again. Both
    // bounds of the distribution are inclusive, so five dog names give an index from 0 to 4.
    std::uniform_int_distribution<std::size_t> pick(0, array.size() - 1);
    return array[pick(gen)];
}
