#pragma once
// A chooser between a boss text and a normal text (the HUD holds one for its clock).
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

class UIMode {
  public:
    enum class ModeGame : int { Boss = 0, Normal = 1 };

    struct UITextChooseWhichMode {
        engine::Ref<engine::Label> Boss;
        engine::Ref<engine::Label> Normal;

        // Shows the text of `mode` and hides the other (their parents too with
        // `HasParrent`); answers the shown text, empty when the scene left it unset.
        engine::Label* GetText(ModeGame mode, bool HasParrent) const;
    };
};
