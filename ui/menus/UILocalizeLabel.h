#pragma once
// A label whose text comes from the text table by id, in the current language; a change of
// language reaches every such label through RefreshAll.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Label.h"

class UILocalizeLabel : public engine::Behaviour {
  public:
    int id = 0;
    engine::Ref<engine::Label> txt;

    void Start() override;
    // Reads the text again; a missing table or id keeps the text the label has.
    void Refresh();
    // Every label of the loaded scenes, after the language has changed.
    static void RefreshAll();

  private:
    engine::Routine WaitForTable();
};
