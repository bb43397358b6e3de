#pragma once
// The plain lose dialog of the play scene: Yes sets the same level up again, No goes back to
// the main menu.
#include "ui/UIPopup.h"

class UIEndLose : public UIPopup {
  public:
    void Show() override;
    void OnYesClick();
    void OnNoClick();

  private:
    // Set by the first Yes or No of a showing: one answer per showing.
    bool isPress_ = false;
};
