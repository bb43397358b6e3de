#include "app/LoadingWidgets.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void UILoading::Start() {
    if (!mySequence) MakeSequence();
}

void UILoading::MakeSequence() {
    engine::Sequence& sequence = engine::Tweens::NewSequence();
    sequence.SetUnscaled(true);
    // Held until a load starts it; an empty sequence left playing would end at once.
    sequence.Pause();
    mySequence = sequence;
}

void UILoading::StartEffect() {
    if (!LoadingSlider) return;
    // Each load slides from the start: what is left of an earlier, paused slide would
    // otherwise play first and pull the bar back before the new one moves.
    mySequence.Kill();
    MakeSequence();
    auto* sequence = static_cast<engine::Sequence*>(mySequence.get());
    engine::Transform& bar = LoadingSlider->transform();
    bar.SetLocalPosition(engine::Vector3());
    sequence->Append(engine::Tweens::LocalMoveX(bar, kSlideTo, kSlideTime));
    sequence->Play();
}

void UILoading::Pause() {
    mySequence.Pause();
}

bool UILoading::running() const {
    const engine::Tween* sequence = mySequence.get();
    return sequence && sequence->IsPlaying() &&
           static_cast<const engine::Sequence*>(sequence)->memberCount() > 0;
}

IProgressable* UIProgressPanelController::Followed() const {
    return dynamic_cast<IProgressable*>(progressableObject.get());
}

void UIProgressPanelController::UpdateAll() {
    UpdateProgress();
    UpdateStatus();
    if (!scrollSlider) return;
    if (auto* bar = scrollSlider->GetComponent<UILoading>()) bar->StartEffect();
}

void UIProgressPanelController::UpdateProgress() {
    IProgressable* followed = Followed();
    if (!followed) return;
    followed->GetProgress();  // read, not shown
    const ProgressableStatus status = followed->GetProgressStatus();
    if (status == curStatus) return;
    curStatus = status;
    if (status == ProgressableStatus::Finished && onDownloadFinished) onDownloadFinished();
}

void UIProgressPanelController::UpdateStatus() {
    IProgressable* followed = Followed();
    if (!followed || !caption) return;
    const ProgressableStatus status = followed->GetProgressStatus();
    if (status == curStatus) return;
    curStatus = status;
    engine::Log::Error(engine::EnumName(status));
    switch (status) {
        case ProgressableStatus::Pending:
            caption->text = "Waiting . . .";
            break;
        case ProgressableStatus::Running:
            caption->text = "Loading . . .";
            // One dot routine for the panel's life, however often the load runs again.
            if (!dots_.IsRunning()) dots_ = StartRoutine(Dots());
            break;
        case ProgressableStatus::Finished:
            caption->text = "Done.";
            break;
        default:
            break;
    }
}

engine::Routine UIProgressPanelController::Dots() {
    static constexpr std::array<const char*, 4> kFrames = {"Loading", "Loading . ", "Loading . .",
                                                           "Loading . . ."};
    for (std::size_t i = 0; caption; i = (i + 1) % kFrames.size()) {
        caption->text = kFrames[i];
        co_await engine::WaitForSeconds(kDotStep);
    }
}
