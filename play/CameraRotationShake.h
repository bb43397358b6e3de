#pragma once
// A rotation shake about the view axis, additive: shakes that overlap add up, and once the
// last one ends the transform is back exactly at the rotation it had before the first.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class CameraRotationShake final : public engine::Tween {
  public:
    // strength in degrees; follows the time scale unless SetUnscaled is called.
    static CameraRotationShake& Start(engine::Transform& t, float duration, float strength = 1.0f,
                                      int vibrato = 10, float randomness = 90.0f,
                                      bool fadeOut = true);

    CameraRotationShake(engine::Transform& t, float duration, float strength, int vibrato,
                        float randomness, bool fadeOut, unsigned seed);

  protected:
    void Startup() override;
    void Apply(int loop, float t) override;
    void Ended() override;

  private:
    struct Base {
        engine::Ref<engine::Transform> transform;
        engine::Quaternion rotation;
        float sum = 0;
        int active = 0;
    };
    static Base* BaseOf(engine::Transform& t, bool create);
    void Offset(float next);
    void Leave();

    engine::Ref<engine::Transform> transform_;
    float strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    unsigned seed_;
    std::vector<float> points_;
    float offset_ = 0;
    bool joined_ = false;
    inline static std::vector<Base> bases_;
};
