#pragma once
// The list of dimmable HUD parts of the lesson, faded together.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/tutorial/BaseOpacityUI.h"

class OpacityUI : public engine::Behaviour {
  public:
    std::vector<engine::Ref<BaseOpacityUI>> UI;

    void OnStart();
    void OnCallShow(float duration);
    void HideAll(float duration);
    void ShowAll(float duration);
    // Appends unless the part is in the list already.
    void Add(const engine::Ref<BaseOpacityUI>& opacity);
    void RemoveAll() { UI.clear(); }
};
