#pragma once
// The short caught-cat view a dog shows after a catch: seven keyframes, then back to the pool.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// Member names are the view templates' names under "Game/VirtualCat/".
ENGINE_ENUM(eVirtualCat, int, None = 0, Meo_Dom_IsCatched = 1, Meo_HotHoang_IsCatched = 2,
            Meo_Loxo_IsCatched = 3, Meo_Trang_IsCatched = 4, Meo_Xanh_IsCatched = 5,
            Meo_Dieu_IsCatched = 6)

class CatchedCatHandler : public engine::Behaviour {
  public:
    static constexpr int Step = 7;

    engine::Ref<engine::GameObject> meo;
    std::vector<float> timeStep;
    std::vector<engine::Vector3> pos;
    std::vector<float> zRotate;
    std::vector<engine::Vector3> scale;
    int currentStep = 0;
    int nextStep = 0;
    float time = 0;

    virtual void Init(engine::Transform& parent);
    // Whether the keyframe lists are long enough to play.
    bool HasKeyframes() const;

    void OnEnable() override;
    void Update() override;

  private:
    void Apply(int k);
};
