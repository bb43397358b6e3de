#pragma once
// The animator controllers, one file each (assets/animators/<Name>.cpp), by name. A controller
// is built on first use and shared by every animator that plays it.
#include <memory>
#include <span>
#include <string_view>

#include "engine/render/AnimatorController.h"

namespace assets {

struct AnimatorEntry {
    std::string_view name;
    std::shared_ptr<engine::AnimatorController> (*build)() = nullptr;
};

std::span<const AnimatorEntry> AnimatorTable();
// The named controller; null with an error line when no controller has the name.
std::shared_ptr<engine::AnimatorController> AnimatorControllerNamed(std::string_view name);

}  // namespace assets
