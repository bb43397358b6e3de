#pragma once
#include "engine/core/Behaviour.h"

// Frames per second, measured every `frequency` seconds of scaled time over the real time
// that passed. While the time scale is 0 the wait does not end and `fps` keeps its value.
class GameFPSCounter : public engine::Behaviour {
  public:
    void Start() override;

    float frequency = 0.5f;
    int fps = 0;

  private:
    engine::Routine Measure();
};
