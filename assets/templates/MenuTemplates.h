#pragma once
// Templates the main menu copies at run time: the level button of the level grid.
#include <string_view>

namespace assets {

inline constexpr std::string_view kLevelButton = "Prefabs/UI/Menu/LevelButton";
void RegisterMenuTemplates();

}  // namespace assets
