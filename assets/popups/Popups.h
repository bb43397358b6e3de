#pragma once
// The popup template builders, one file each (assets/popups/<Key>.cpp), listed in the popup
// table.
#include "engine/core/GameObject.h"

namespace assets::popups {
// The dark veil, placed under a popup manager before its popups.
void AddPopupBackground(engine::GameObject& manager);
void UIGift(engine::GameObject& root);
void UIHUD(engine::GameObject& root);
void UIEnterGame(engine::GameObject& root);
void UIEndWin(engine::GameObject& root);
void UISetting(engine::GameObject& root);
void UIMoreLive(engine::GameObject& root);
void UIPauseGame(engine::GameObject& root);
void UIRetry(engine::GameObject& root);
void UIQuitGame(engine::GameObject& root);
void UIEndLose(engine::GameObject& root);
void UIEndLose2(engine::GameObject& root);
void UIMission(engine::GameObject& root);
void UIBuyBooster(engine::GameObject& root);
void UIDailyBonus(engine::GameObject& root);
void UIMail(engine::GameObject& root);
}  // namespace assets::popups
