#pragma once
// Holds the visual parts and the scripts of the scene's lessons and switches them together.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

class BaseTutorialLevel;
class OpacityUI;
class PanelTween;
class Tutorial;
class TutorialArrow;
class TutorialGesture;
class TutorialHide;
class UIDialouge;

class TutorialController : public engine::Behaviour {
  public:
    engine::Ref<UIDialouge> uiDialouge;
    engine::Ref<TutorialHide> tutHide;
    engine::Ref<TutorialArrow> arrow;
    engine::Ref<TutorialGesture> gesture;
    engine::Ref<OpacityUI> opacityUI;
    // The dark background behind the lesson.
    engine::Ref<PanelTween> blbg;
    std::vector<engine::Ref<BaseTutorialLevel>> tuts;
    engine::Ref<engine::Label> dangerText;
    engine::Ref<Tutorial> tutorial;
    engine::Ref<BaseTutorialLevel> currentTut;

    BaseTutorialLevel* CurrentTut() const { return currentTut.get(); }
    void OnStart(Tutorial* driver);
    // The first script whose level is the driver's becomes current; false when none is.
    bool InitCurentTut();
    void StartAllComponent(bool value);
    void OnActiveComponent(bool value);
    void OnUpdate();
    void OnNextQueue();
};
