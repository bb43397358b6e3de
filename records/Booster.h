#pragma once
// Boosters a player takes into a level. Member names are inventory ids.
#include "engine/core/Enum.h"

ENGINE_ENUM(Booster, int, BombShield = 1, Lightning = 2)
