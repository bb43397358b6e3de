#pragma once
// An effect built into a bottle template or attached to a bottle at launch; it acts when its
// bottle is hit or crashed. The same components serve the player's items, whose buttons call
// OnCrash with the item's vertical position (a float).
#include <any>
#include <string>
#include <vector>

#include "app/SoundName.h"
#include "engine/core/Ref.h"
#include "world/bottles/ObjectBaseHandler.h"

class BottleHanlder;

class BottleEffectBase : public ObjectBaseHandler {
  public:
    std::string effectCrash;  // under "Game/GraphicEffect/"; empty: none
    float timeLife = 0;
    engine::Ref<BottleHanlder> bottle;
    std::vector<SoundName> soundsWhenCrash;  // the first one plays at the crash

    virtual void LoadToBottle() {}
    virtual void UnLoad() {}
    // `param` is empty when the effect's bottle crashes.
    virtual void OnCrash(const std::any& param);
    virtual void OnHit() {}
    virtual void OnEndAction() {}
};

// The effect names the bottles know.
struct BottleEffectId {
    static constexpr const char* Effect_Neon = "Effect_Neon";
    static constexpr const char* Effect_Lighting = "Effect_Lighting";
    static constexpr const char* Effect_Spining = "Effect_Spining";
    static constexpr const char* Effect_BiB = "Effect_BiB";
};
