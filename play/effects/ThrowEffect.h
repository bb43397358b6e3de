#pragma once
// The play scene's registry of timed effects: effects are thrown, found and interrupted
// through it, and it gives them their time and value from the effect table.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "play/effects/Effect.h"

class ThrowEffect : public engine::Behaviour {
  public:
    // The first registry created; reads empty once destroyed.
    inline static engine::Ref<ThrowEffect> instance;
    std::vector<engine::Ref<Effect>> effects;

    Effect* GetEffect(EffectID id) const;
    void Throw(EffectID effectID, EffectParam param = {});
    void Interup(EffectID effectID);

    // Duration of the registered effect `id`, 0 without a registry or effect.
    static float DurationOf(EffectID id);
    // Whether the effect `id` runs: from its throw on, so also in the frame before its first
    // counted time, when its duration still reads 0.
    static bool Runs(EffectID id);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Applies the effect table's time and value to the registered effects.
    void ApplyTable();
};
