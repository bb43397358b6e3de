#pragma once
// The lesson's dialogue panel: one sentence at a time at one of the lesson's anchors, folding
// open and shut, with a blinking invitation to tap below it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class PanelTween;

class UIDialouge : public engine::Behaviour {
  public:
    static constexpr float kOpen = 0.3f;
    static constexpr float kTapBlink = 1.5f;

    engine::Ref<engine::Label> scriptText;
    engine::Ref<engine::Label> tapToContinute;
    engine::Ref<engine::Image> bg;
    engine::Ref<PanelTween> tween;
    engine::Color color = engine::Color::white();
    std::vector<engine::Ref<engine::Transform>> position;

    void OnStart(int level);
    void OnActive(bool value);
    void OnActiveTapText(bool value);
    engine::Routine OnActiveTapText(bool value, float delay);
    void SetScript(const std::string& script);
    void SetScriptPos(const engine::Vector3& worldPosition);
    void OpenScriptPanel(float duration, float delay);
    void CloseScriptPanel(float duration, float delay);
    void OpenScriptText(float duration, float delay);
    void CloseScriptText(float duration, float delay);
    void TweenTapText(float duration);
    void RevertTweenTapText(float duration);
    // The next sentence of the lesson at anchor `posIndex`.
    void UpdateScript(int posIndex);
    void UpdateDialouge(int posIndex);
    engine::Routine UpdateScript(int posIndex, float wait);
    engine::Routine UpdateScripText(int posIndex, float wait);

    // "a@b" becomes "a\nb\n".
    static std::string BreakLines(const std::string& sentence);

  private:
    void ShowPointsOfStep(float duration);
};
