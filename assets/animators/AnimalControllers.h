/*
 * Each builder makes a new controller on every call, so code that wants one shared instance per
 * animal goes through the lookup by name, which keeps what the builder returned.
 */
#pragma once
// The animals' animator controllers (one file each).
#include <memory>

#include "engine/render/AnimatorController.h"

namespace assets::animators {

std::shared_ptr<engine::AnimatorController> Cat();
std::shared_ptr<engine::AnimatorController> BigCat();
std::shared_ptr<engine::AnimatorController> Dog();
std::shared_ptr<engine::AnimatorController> MeoDieu();
std::shared_ptr<engine::AnimatorController> MeoLoXo();
std::shared_ptr<engine::AnimatorController> MeoTenLua();
std::shared_ptr<engine::AnimatorController> MeoHenXui();
std::shared_ptr<engine::AnimatorController> MeoTruiLong();

}  // namespace assets::animators
