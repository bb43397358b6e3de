#pragma once
// The marker shown where a bottle left the field unsliced; fades after 1.5 s.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class UISkipBottle : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Label> text;

    void Init();
    void Play(const engine::Vector3& position);
    bool IsAvaiable() const;
};
