#pragma once
// Animal strengths and the animator triggers animals fire.
#include <string_view>

#include "engine/core/Enum.h"

// Hunting and the dog's contact rule compare these.
ENGINE_ENUM(eAnimalPower, int, CAT_POWER = 0, DOG_POWER = 1, BIGCAT_POWER = 2, SUPER_POWER = 3)

ENGINE_ENUM(eAnimationTrigger, int, None = 0, Land = 1, Stand = 2, dog_Catch = 3, Run = 4,
            dog_Catch_to_Stand = 5, dog_isHit = 6, dog_isMilkHit = 7, meo_Hit = 8, meo_StopHit = 9,
            dog_catch_MTruiLong = 10, dog_runToBone = 11, dog_getBone = 12, dog_runWithBone = 13,
            dog_isKick = 14)

// The animator trigger a value fires; empty for values that fire nothing.
std::string_view AnimationTriggerName(eAnimationTrigger trigger);
