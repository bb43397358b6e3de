#pragma once
// The frozen-clock overlay: images shown while the clock is frozen, faded out at its end.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UIFrozenEffect : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> objEffect;
    float duration = 0.5f;

    void Start() override;
    void Play();
    void Stop();
};
