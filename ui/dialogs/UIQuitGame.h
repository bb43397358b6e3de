#pragma once
// The quit confirmation of the play scene: continue the paused level, or quit to the menu.
#include "ui/UIPopup.h"

class UIQuitGame : public UIPopup {
  public:
    void ContinuteGame();
    void OnQuitClick();
};
