#pragma once
// Every scene the game loads: its name (from ZQScenes), its builder (one file each,
// assets/scenes/<Name>.cpp) and the popups it holds.
#include <span>
#include <string_view>
#include <vector>

#include "ui/UIPopupName.h"

namespace assets {

struct SceneEntry {
    std::string_view name;
    void (*build)() = nullptr;
    std::vector<UIPopupName> popups;
};

std::span<const SceneEntry> SceneTable();
// Null when no scene has the name.
const SceneEntry* FindScene(std::string_view name);
// The popups the named scene holds (empty for an unknown name).
std::span<const UIPopupName> ScenePopups(std::string_view name);
void RegisterScenes();

}  // namespace assets
