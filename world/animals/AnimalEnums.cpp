/*
 * Maps each animation trigger value to its animator name through a table.
 */
#include "world/animals/AnimalEnums.h"

#include <array>

std::string_view AnimationTriggerName(eAnimationTrigger trigger) {
    // Indexed by enum value, so the order must match; 0 and 13 are deliberately empty.
    static constexpr std::array<std::string_view, 15> names = {
        "",        "Plane", "Stand",   "Catch",           "Run",       "Catch_Stand", "isHit",
        "MilkHit", "Hit",   "StopHit", "Catch_MTruiLong", "RunToBone", "GetBone",     "",
        "isKick"};
    const int i = static_cast<int>(trigger);
    if (i < 0 || i >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(i)];
}
