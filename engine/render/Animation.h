#pragma once
// The legacy animation component: plays clips by name, its default clip on each activation
// when `playAutomatically`. A clip that does not loop stops at its end (its last frame held).
// Clip events call named methods, as with the Animator.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimationClip.h"

namespace engine {

class Animation final : public Behaviour {
  public:
    Animation() = default;

    std::shared_ptr<const AnimationClip> clip;  // the default clip
    bool playAutomatically = true;
    float speed = 1.0f;

    void AddClip(std::shared_ptr<const AnimationClip> c, std::string name = {});
    std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
    // Plays the default clip from its start; false when there is none.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const;
    float time() const { return static_cast<float>(time_); }

    void Step(float delta);

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool Start(std::shared_ptr<const AnimationClip> c);
    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> clips_;
    std::shared_ptr<const AnimationClip> playing_;
    double time_ = 0;
};

}  // namespace engine
