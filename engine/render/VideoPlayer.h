#pragma once
// A video stand-in: no frames are decoded; it "plays" for its length in real time and raises
// loopPointReached at the end, so scenes can hang their end-of-video steps on it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

class VideoPlayer : public Behaviour {
  public:
    float length = 0.0f;  // seconds
    bool playOnAwake = true;
    Event<> loopPointReached;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }

    void Start() override;
    void Update() override;

  private:
    bool playing_ = false;
    double time_ = 0;
};

}  // namespace engine
