#pragma once
// The boss bar of a boss level: its health follows the score toward the level's target, and
// the boss throws its timed effects at the player.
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
};

// The particle template shown for an effect.
struct MyDictionaryEntry {
    engine::Ref<engine::GameObject> value;
    EffectID key = EffectID::None;
};

class ImABoss : public engine::Behaviour {
  public:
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

    // Arms the bar for a boss record, with `health` the score the player must reach.
    void Init(const ConfigBossRecord& configBoss, int health);
    void UpdateHeath(int score);
    engine::GameObject* GetValue(EffectID id) const;
    void OnDestroy() override;
    static TaoLaBoss ParseString(const std::string& s) {
        return s == "ImABoss" ? TaoLaBoss::ImABoss : TaoLaBoss::None;
    }

  private:
    // The opening throw: the boss's first thrown dogs.
    void OpeningThrow();
    engine::EventToken scoreToken_{};
    bool subscribed_ = false;
};
