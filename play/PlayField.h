#pragma once
// Level play's calls into the field, the HUD and the timed effects, in one place: each is
// safe when the scene lacks the object it needs.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "world/bottles/ObjectBaseHandler.h"

class PlayField {
  public:
    // Crashes every active bottle under the bottle container, over a snapshot of the set
    // (crashes add and remove bottles); answers how many were crashed.
    static int CrashAll(bool createInBottleObject, bool isLightning, eUseful usefulLighning);
    // Crashes the harmless ones only (the lightning strike), answers the count.
    static int CrashUseful();
    // Scares every active dog under the bottle container.
    static void ScareDogs();
    static bool HasUsefulBottle();
    static void InterruptEffects();
    static bool FrozenClockRuns();
    static bool FrenzyRuns();
    static void RestartFrenzyUI();

    // The HUD of the current level controller.
    static engine::Transform* HudTransform();
    static void ShieldBreak();
    static void UpdateBombShield();
    static void UpdateItemRequire(const std::string& key, int count);
    static void ShowComboEffect(int combo, engine::Vector3 pos);
    static void ShowBottleEffect(const std::string& id);
    static void ShowLightningBonus(int count);
    static void ShowX2Score(bool show);
    static void PlaceComboBanner(engine::Vector3 screenPos);
    static void OnPause();
    static void ResetHud();
    static void ReplayReset();
    static void RunLightningVisual();

    static bool StarNextBottle();
    static void SetStarNextBottle(bool value);
    static void ResetCrashBottle();
};
