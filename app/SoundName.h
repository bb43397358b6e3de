#pragma once
#include "engine/core/Enum.h"

// Each member's name is its clip's name under "Audio/Sound/", letter case included.
ENGINE_ENUM(SoundName, int, BlackClock_loop = 0, Bomb, Bone_loop, CatRandom1, CatRandom3,
            CatRandom4, CatRandom5, Chaivo1, Chaivo2, Chaivo3, Chaivo4, count_3_2_1, Dog1, endgame,
            FiveSecondLeft, FrozenClock_loop, GetReward, IceBottle, IceTap, MeoBong, MeoDieu,
            MeoGau, meogau_lan, Meoloxo_bung, MeooLoXo, MeoTenLua, Slow_Burning_Fuse, Meovang_lan,
            Meo_Nau_Trui, Neon, Notification, OneStar, PressButton, RedClock_Loop, Sao, Set,
            SteamLoop, Tenlua, TenSecondleft, ThreeStar, Trailer, TwoStar, Combo, Rainroofrain,
            None)

// Each member's name is its clip's name under "Audio/Music/".
ENGINE_ENUM(MusicName, int, Menu = 0, PlayingScreen = 1)
