#pragma once
// Bottle kinds and the effects a machine may attach to a bottle. Member names are keys:
// level and machine tables name kinds by them, collected kinds are inventory ids, icons
// and effect templates are found by them.
#include "engine/core/Enum.h"

// 11 to 22 are the cat kinds.
ENGINE_ENUM(BottleType, int, None = 0, RedClock = 1, BlackClock = 2, FrozenClock = 3, PhanThan = 4,
            Star = 5, Bone = 6, Box = 7, Dog = 8, Ice = 9, Bomb = 10, MeoXanh = 11, MeoCu = 12,
            MeoDieu = 13, MeoDom = 14, MeoEmBe = 15, MeoGau = 16, MeoHenXui = 17, MeoHotHoang = 18,
            MeoLoXo = 19, MeoTenLua = 20, MeoTrang = 21, MeoTruiLong = 22, StickyBomb = 23,
            MinusBomb = 24, Frenzy = 25)

ENGINE_ENUM(eBottleEffect, int, none = 0, Lighting = 1, Neon = 2)
