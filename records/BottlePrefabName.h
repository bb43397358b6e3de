#pragma once
// Bottle kind to the name of its template under "Game/Bottle/". Kinds with several looks
// answer one at random; the generator is seeded from the millisecond tick on every call, so
// two calls within one millisecond answer the same look.
#include <string>
#include <vector>

#include "records/BottleType.h"

class BottlePrefabName {
  public:
    static constexpr const char* bottleClockRed = "bottleClock_Red";
    static constexpr const char* bottleClockBlack = "bottleClock_Black";
    static constexpr const char* bottleFrozenClock = "bottleFrozenClock";
    static constexpr const char* bottleMeoXanh = "bottleMeoXanh";
    static constexpr const char* bottleMeoCu = "bottleMeoCu";
    static constexpr const char* bottleMeoDieu = "bottleMeoDieu";
    static constexpr const char* bottleMeoDom = "bottleMeoDom";
    static constexpr const char* bottleMeoEmBe = "bottleMeoEmBe";
    static constexpr const char* bottleMeoGau = "bottleMeoGau";
    static constexpr const char* bottleMeoHenXui = "bottleMeoHenXui";
    static constexpr const char* bottleMeoHotHoang = "bottleMeoHotHoang";
    static constexpr const char* bottleMeoLoXo = "bottleMeoLoXo";
    static constexpr const char* bottleMeoTenLua = "bottleMeoTenLua";
    static constexpr const char* bottleMeoTrang = "bottleMeoTrang";
    static constexpr const char* bottleMeoTruiLong = "bottleMeoTruiLong";
    static constexpr const char* bottleStickyBomb = "bottleStickyBomb";
    static constexpr const char* bottleFrenzy = "bottleFrenzy";

    static const std::vector<std::string> bottlePhanThan;
    static const std::vector<std::string> bottleStar;
    static const std::vector<std::string> bottleBones;
    static const std::vector<std::string> bottleBoxs;
    static const std::vector<std::string> bottleDogs;
    static const std::vector<std::string> bottleIce;
    static const std::vector<std::string> bottleBomb;
    static const std::vector<std::string> bottleMinusBomb;

    static std::string GetBottle(BottleType type);
    static std::string BottlePhanThan() { return GetRandom(bottlePhanThan); }
    static std::string BottleStar() { return GetRandom(bottleStar); }
    static std::string BottleBone() { return GetRandom(bottleBones); }
    static std::string BottleBox() { return GetRandom(bottleBoxs); }
    static std::string BottleDog() { return GetRandom(bottleDogs); }
    static std::string BottleIce() { return GetRandom(bottleIce); }
    static std::string BottleBomb() { return GetRandom(bottleBomb); }
    static std::string BottleMinusBomb() { return GetRandom(bottleMinusBomb); }
    // The clock and cat bottles, fifteen names; the same list on every call.
    static const std::vector<std::string>& AllCat();
    static std::string RandomCat() { return GetRandom(AllCat()); }
    static std::string GetRandom(const std::vector<std::string>& array);
};
