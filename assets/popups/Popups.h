#pragma once
// The popup template builders, one file each (assets/popups/<Key>.cpp), listed in the popup
// table.
#include "engine/core/GameObject.h"

namespace assets::popups {
void UIGift(engine::GameObject& root);
}  // namespace assets::popups
