#pragma once
// The loading widgets the overlay drives: the sliding bar (UILoading) and the progress panel
// (UIProgressPanelController), which follows an object with progress and captions its state.
// The overlay hands the panel itself and takes it away again, but the panel keeps no object,
// so in the game its caption stays as the scene set it.
#include <functional>

#include "app/IProgressable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

class UILoading : public engine::Behaviour {
  public:
    static constexpr float kSlideTo = -100.0f;
    static constexpr float kSlideTime = 2.0f;

    engine::Ref<engine::Label> percent;  // not read
    engine::Ref<engine::GameObject> LoadingSlider;
    engine::TweenHandle mySequence;
    engine::Vector3 oldPosition;  // not read

    void Start() override;
    // The bar from local x 0 towards -100 over 2 s of real time, so it moves while the game
    // is paused.
    void StartEffect();
    void Pause();
    // The slide is playing (started and neither paused nor over).
    bool running() const;

  private:
    void MakeSequence();
};

class UIProgressPanelController : public engine::Behaviour {
  public:
    static constexpr float kDotStep = 0.2f;

    engine::Ref<engine::Label> percent;  // not read
    engine::Ref<engine::Label> caption;
    engine::Ref<engine::GameObject> scrollSlider;  // carries a UILoading
    // The followed object (a behaviour that is IProgressable); SetObject never sets it.
    engine::Ref<engine::Object> progressableObject;
    ProgressableStatus curStatus = ProgressableStatus::Pending;
    std::function<void()> onDownloadFinished;

    // Deliberately keeps nothing: the overlay's calls leave the panel as it is.
    void SetObject(IProgressable* obj) {}
    void UpdateAll();
    void UpdateProgress();
    void UpdateStatus();
    engine::Routine Dots();

  private:
    IProgressable* Followed() const;
    engine::RoutineHandle dots_;
};
