#pragma once
// The boss bar of a boss level: its health follows the score toward the level's target, and
// the boss throws its timed effects at the player.
#include <string>
#include <vector>

#include "data/ConfigBoss.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "records/EffectID.h"

namespace engine {
class Image;
}

ENGINE_ENUM(TaoLaBoss, int, None = 0, ImABoss = 1)

// A health fraction and the effect thrown when the health falls to it.
struct PowerDictionary {
    EffectID value = EffectID::None;
    float key = 0;

    float Key() const { return key; }
    EffectID Value() const { return value; }
    EffectID GetValue(float k) const { return k == key ? value : EffectID::None; }
    void Add(float /*Key*/, EffectID v) { value = v; }
};

// The particle template shown for an effect.
struct MyDictionaryEntry {
    engine::Ref<engine::GameObject> value;
    EffectID key = EffectID::None;

    EffectID Key() const { return key; }
    engine::GameObject* Value() const { return value.get(); }
    engine::GameObject* GetValue(EffectID k) const { return k == key ? value.get() : nullptr; }
    void Add(EffectID /*Key*/, engine::GameObject* v) {
        value = engine::Ref<engine::GameObject>(v);
    }
};

class ImABoss : public engine::Behaviour {
  public:
    // Seconds a burst stays after the opening throw and after a timed throw.
    static constexpr float kOpeningBurstLife = 20.0f;
    static constexpr float kTimedBurstLife = 2.0f;
    static constexpr int kBurstCount = 10;

    std::vector<MyDictionaryEntry> Skills;
    ConfigBossRecord config;
    float duration = 0;
    float oldPowerPercent = 0;
    engine::Ref<engine::Image> healthbar;
    engine::Ref<engine::Image> imgPower;
    engine::Ref<engine::Image> image;
    std::vector<EffectID> canUse;
    float timeWaitNext = 5;
    TaoLaBoss nameBoss = TaoLaBoss::None;
    int indexEffect = -1;
    std::vector<PowerDictionary> power;
    int health = 0;
    int currentHealth = 0;
    float percentHealth = 1;
    int indexPower = 0;
    float OffsetPercentHealth = 0.3f;

    // Arms the bar for a boss record, with `health` the score the player must reach. Every
    // set-up (a replay in place too) starts the boss anew.
    void Init(const ConfigBossRecord& configBoss, int health);
    // The score-change handler; the score is read from the score keeper.
    void UpdateHeath(int score);
    engine::GameObject* GetValue(EffectID id) const;
    // Throws an effect at once; a scene may bind it.
    void Power(EffectID id);
    static TaoLaBoss ParseString(const std::string& s) {
        return s == "ImABoss" ? TaoLaBoss::ImABoss : TaoLaBoss::None;
    }

    void Update() override;
    void OnDestroy() override;

  private:
    void OpeningThrow();
    void TimedThrow();
    void UpdateBars();
    void PassThresholds();
    // A burst of the effect's particles on the bar, removed `life` seconds later.
    void ShowBurst(EffectID id, float life);
    void SetPowerFill(float amount) const;

    engine::EventToken scoreToken_{};
    bool subscribed_ = false;
};
