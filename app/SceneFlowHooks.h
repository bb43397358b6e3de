#pragma once
// What the scene flow asks of the folders above it (the player record, the level controller,
// the menus' popups), and what the overlay asks of the scene manager. Each is set by the
// owner of the answer when it registers; an unset hook reads as "not there", as in a test or
// a tool that registers less.
#include <functional>
#include <optional>
#include <string>

#include "app/IProgressable.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "records/Booster.h"

struct SceneFlowHooks {
    // The reached level of the loaded player record; empty while none is loaded (data).
    inline static std::function<std::optional<int>()> playerLevel;
    // Pre-loads the menus' templates (data).
    inline static std::function<void()> loadPrefabs;
    // Slides the main menu's bars away (when the menu has them) and opens the gift popup
    // with `amount` of `booster` (ui).
    inline static std::function<void(Booster booster, int amount)> showGift;

    // The level scene has arrived: the level is set up on its controller, and play starts
    // through `startPlay` one second later.
    struct LevelArrival {
        engine::Ref<engine::Behaviour> controller;
        std::function<void()> startPlay;
    };
    // Sets the level of the active scene up; empty when the scene has no controller (play).
    inline static std::function<std::optional<LevelArrival>()> setUpLevel;

    // The registered scene manager's asynchronous change and its transition's status, for the
    // loading overlay, which the scene manager drives (app).
    inline static std::function<void(const std::string& scene, std::function<void()> callback)>
        loadScene;
    inline static std::function<ProgressableStatus()> loadingStatus;
};
