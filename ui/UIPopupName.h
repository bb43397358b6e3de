/*
 * Keys under which the popup manager stores its dialogs; their names also appear in the popup log
 * lines.
 */
#pragma once
#include "engine/core/Enum.h"

ENGINE_ENUM(UIPopupName, int, None = 0, UIEnterGame = 1, UIEndWin = 2, UIEndLose = 3,
            UIEndLose2 = 4, UIPauseGame = 5, UITurnConfirm = 6, UIRetry = 7, UIBuyBooster = 8,
            UIQuitGame = 9, UIMission = 10, UIFacebookFriends = 11, UIDailyBonus = 12, UIMail = 13,
            UISetting = 14, UIMoreLive = 15, UIGift = 16, UIHUD = 17)
