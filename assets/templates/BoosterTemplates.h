#pragma once
// The booster buttons of the pre-game, retry and continue dialogs: "Game/Booster/Booster" +
// a booster's member name.
#include <string>
#include <string_view>

#include "records/Booster.h"

namespace assets {

inline constexpr std::string_view kBoosterFolder = "Game/Booster/Booster";
std::string BoosterTemplatePath(Booster booster);
void RegisterBoosterTemplates();

}  // namespace assets
