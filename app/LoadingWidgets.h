#pragma once
// The loading widgets the overlay drives: the progress panel (keeps nothing) and the sliding
// bar.
#include "app/IProgressable.h"
#include "engine/core/Behaviour.h"

class UIProgressPanelController : public engine::Behaviour {
  public:
    void SetObject(IProgressable* obj) {}
};

class UILoading : public engine::Behaviour {
  public:
    void StartEffect() { running_ = true; }
    void Pause() { running_ = false; }
    bool running() const { return running_; }

  private:
    bool running_ = false;
};
