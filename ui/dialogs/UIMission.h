#pragma once
// The mission intro of a level: the score target and the missions bounce once, the dialog
// hides itself, and its hide starts play (once) and the level's lesson.
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "ui/UIPopup.h"

namespace engine {
class GridLayoutGroup;
}

class UIMission : public UIPopup {
  public:
    engine::Ref<engine::GridLayoutGroup> grid;
    // The item template, carrying a UIRequireItem.
    engine::Ref<engine::GameObject> prf;
    int totalMission = 0;

    void Show() override;
    void Shown() override;
    void Hidden() override;
    engine::Routine Hiding();

  private:
    void AddItem(const std::string& name, int count);
};
