#pragma once
// Steps the world's animators, legacy animations and particle systems in the animation phase
// (their events fire there), and records trails once the frame's motion is done (render
// phase). Components put themselves on its lists when enabled; destroyed, inactive or disabled
// ones drop off.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Animator;
class Animation;
class ParticleSystem;
class TrailRenderer;

class AnimationService final : public WorldService {
  public:
    static constexpr ServiceOrder kServiceOrder = ServiceOrder::Animation;
    explicit AnimationService(World& world) {}

    void Add(Animator& a);
    void Add(Animation& a);
    void Add(ParticleSystem& p);
    void Add(TrailRenderer& t);

    void OnAnimate() override;
    void OnRender() override;

  private:
    template <typename T>
    static void AddOnce(std::vector<Ref<T>>& list, T& item);

    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
    std::vector<Ref<ParticleSystem>> particles_;
    std::vector<Ref<TrailRenderer>> trails_;
};

}  // namespace engine
