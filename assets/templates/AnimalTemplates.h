#pragma once
// The animals' templates: cats, the dog and the bone under "Game/InBottleObject/", and the
// caught-cat views under "Game/VirtualCat/".
#include <span>
#include <string_view>

namespace assets {

void RegisterAnimalTemplates();
void RegisterVirtualCatTemplates();
// The carried-object names of the animal templates ("MeoXanh", "BigDog", "Bone", ...).
std::span<const std::string_view> AnimalTemplateNames();
// Names the animal layers and keeps animals of one layer, and bottles, from touching them.
void EnsureAnimalCollisions();

}  // namespace assets
