#pragma once
// The kinds of timed effect. Member names are the names the boss table uses.
#include "engine/core/Enum.h"

ENGINE_ENUM(EffectID, int, None = 0, ThrowDog = 1, ScalingBottle = 2, FrozenClock = 3, Lighning = 4,
            BuffSpeed = 5, Frenzy = 6, InitMachine = 7)
