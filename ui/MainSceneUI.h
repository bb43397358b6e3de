#pragma once
// The main menu's screen; its bars slide away before the gift popup.
#include "engine/core/Behaviour.h"

class MainSceneUI : public engine::Behaviour {
  public:
    void OpenTweenUIPartition() { ++partitionOpens; }
    int partitionOpens = 0;
};
