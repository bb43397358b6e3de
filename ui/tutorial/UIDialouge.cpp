/*
 * Shows a lesson's sentences one by one in a panel that moves between the lesson's anchors and
 * folds open and shut. OnStart picks the anchors and saves the tap label's colour, so it has to
 * run before the other calls. UpdateScript takes the sentence at the tutorial driver's
 * sentenceIndex, places the panel and moves the driver on, so the place in the lesson is kept by
 * the driver and not here. UpdateDialouge and the two waiting routines build on it and then open
 * the panel or just its text. Waits and the blink run on real time.
 */
#include "ui/tutorial/UIDialouge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "ui/tutorial/OpacityUI.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialHide.h"
#include "ui/tutorial/TutorialTweens.h"
#include "ui/tween/PanelTween.h"

namespace {
// Looked up afresh on each call; null when there is no driver or it has no controller, so callers
// must check.
TutorialController* Controller() {
    Tutorial* driver = Tutorial::instance.get();
    return driver ? driver->tutController.get() : nullptr;
}
}  // namespace

void UIDialouge::OnStart(int level) {
    // The blink works from this saved colour, so it has to be read before a tween changes the
    // label.
    if (tapToContinute) color = tapToContinute->color;
    Tutorial* driver = Tutorial::instance.get();
    if (!driver) return;
    bool matched = false;
    for (const auto& entry : driver->dialougePosition) {
        if (entry.level != level) continue;
        // No break here: if a level is listed twice, the later entry wins.
        position = entry.pos;
        matched = true;
    }
    // Anchors already set on the panel are kept; the driver's first entry is a last resort for a
    // level without its own.
    if (!matched && position.empty() && !driver->dialougePosition.empty())
        position = driver->dialougePosition.front().pos;
}

// False hides just the background and the text. The object itself is made active either way.
void UIDialouge::OnActive(bool value) {
    if (bg) bg->SetEnabled(value);
    if (scriptText) scriptText->SetEnabled(value);
    gameObject().SetActive(true);
}

void UIDialouge::OnActiveTapText(bool value) {
    TutorialController* controller = Controller();
    TutorialHide* hide = controller ? controller->tutHide.get() : nullptr;
    if (hide) hide->OnActive(value);
    if (tapToContinute) tapToContinute->SetEnabled(value);
    if (hide) {
        hide->SetEnabled(value);
        hide->gameObject().SetActive(value);
    }
}

// Waits in real time, so a time scale of zero does not hold it up.
engine::Routine UIDialouge::OnActiveTapText(bool value, float delay) {
    co_await engine::WaitForSecondsRealtime(delay);
    OnActiveTapText(value);
}

void UIDialouge::SetScript(const std::string& script) {
    if (scriptText) scriptText->text = script;
}

void UIDialouge::SetScriptPos(const engine::Vector3& worldPosition) {
    transform().SetPosition(worldPosition);
}

// Restarts the blink at each opening. One fade takes kTapBlink, 1.5 s, so dimming and coming back
// take 3 s together.
void UIDialouge::OpenScriptPanel(float duration, float delay) {
    if (tween) tween->OpenTween(duration, &gameObject(), delay);
    if (tapToContinute) {
        engine::Tweens::Kill(*tapToContinute, true);
        TweenTapText(kTapBlink);
    }
    ShowPointsOfStep(duration);
}

void UIDialouge::CloseScriptPanel(float duration, float delay) {
    if (tween) tween->CloseTween(duration, &gameObject(), delay);
}

void UIDialouge::OpenScriptText(float duration, float delay) {
    if (tween && scriptText) tween->OpenTween(duration, &scriptText->gameObject(), delay);
    ShowPointsOfStep(duration);
}

void UIDialouge::CloseScriptText(float duration, float delay) {
    if (tween && scriptText) tween->CloseTween(duration, &scriptText->gameObject(), delay);
}

void UIDialouge::TweenTapText(float duration) {
    if (!tapToContinute) return;
    // Half of the saved alpha, not of the current one, so rounds do not get dimmer: 1 goes to 0.5,
    // back to 1, then to 0.5 again.
    engine::Color half = color;
    half.a = color.a / 2;
    tutorial_tweens::ColorGraphic(*tapToContinute, half, duration)
        .SetUnscaled(true)
        .OnComplete([self = engine::Ref<UIDialouge>(this), duration] {
            if (self) self->RevertTweenTapText(duration);
        });
}

void UIDialouge::RevertTweenTapText(float duration) {
    if (!tapToContinute) return;
    tutorial_tweens::ColorGraphic(*tapToContinute, color, duration)
        .SetUnscaled(true)
        .OnComplete([self = engine::Ref<UIDialouge>(this), duration] {
            if (self) self->TweenTapText(duration);
        });
}

std::string UIDialouge::BreakLines(const std::string& sentence) {
    std::string out;
    std::size_t start = 0;
    // Each piece gets a line break, the last one too: an empty sentence gives one break, and "a@"
    // gives "a" and two breaks.
    while (true) {
        const std::size_t at = sentence.find('@', start);
        out += sentence.substr(start, at == std::string::npos ? std::string::npos : at - start);
        out += '\n';
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// Each call uses up one sentence, so calling it twice in a step skips one. A posIndex out of
// range, or an anchor that is not set, leaves the panel where it is.
void UIDialouge::UpdateScript(int posIndex) {
    Tutorial* driver = Tutorial::instance.get();
    if (!driver) return;
    const auto& sentences = driver->dialouge.sentences;
    const int index = driver->sentenceIndex;
    if (index >= 0 && index < static_cast<int>(sentences.size())) {
        SetScript(BreakLines(sentences[static_cast<std::size_t>(index)]));
    } else {
        engine::Log::Warning("Tutorial: level " + std::to_string(driver->Level()) +
                             " has no sentence " + std::to_string(index));
        // Blank text, so the previous sentence does not stay up as if it belonged to this step.
        SetScript("");
    }
    if (posIndex >= 0 && posIndex < static_cast<int>(position.size()) &&
        position[static_cast<std::size_t>(posIndex)])
        SetScriptPos(position[static_cast<std::size_t>(posIndex)]->position());
    // Comes last, because the lines above read the current index. It also runs after a missing
    // sentence, so the lesson goes on.
    driver->NextSentence();
}

void UIDialouge::UpdateDialouge(int posIndex) {
    OnActive(true);
    UpdateScript(posIndex);
    OpenScriptPanel(kOpen, 0);
}

// Unlike UpdateDialouge, this does not call OnActive, so the background and text must already be
// enabled.
engine::Routine UIDialouge::UpdateScript(int posIndex, float wait) {
    co_await engine::WaitForSecondsRealtime(wait);
    UpdateScript(posIndex);
    OpenScriptPanel(kOpen, 0);
}

// Unfolds the text's object alone, for a panel that is already open; the blink is not restarted.
engine::Routine UIDialouge::UpdateScripText(int posIndex, float wait) {
    co_await engine::WaitForSecondsRealtime(wait);
    UpdateScript(posIndex);
    OpenScriptText(kOpen, 0);
}

void UIDialouge::ShowPointsOfStep(float duration) {
    TutorialController* controller = Controller();
    if (controller && controller->opacityUI) controller->opacityUI->OnCallShow(duration);
}
