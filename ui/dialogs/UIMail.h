#pragma once
// Two bare dialogs with no content of their own: they show and hide like any popup.
#include "ui/UIPopup.h"

class UIDailyBonus : public UIPopup {};

class UIMail : public UIPopup {
  public:
    void Show() override {}
};
