#pragma once
// The white cat's motion: it flies its path lap after lap.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "world/animals/SimpleAIMotion.h"

class MeoTrangMotion : public SimpleAIMotion {
  public:
    inline static int maxIDTween = 0;  // the next tween id, shared by all such motions
    int idTween = -1;
    std::vector<engine::Ref<engine::Transform>> path;

    void Setup(float gravity, int direction) override;
    void Play() override;
    void OnDespawn() override;
    // The tween's completion callback, by name: one more lap.
    void OnComplelteFly();

    std::string TweenName() const { return "Move" + std::to_string(idTween); }

  private:
    void StartLap();
    engine::TweenHandle lap_;  // flown again each lap
};
