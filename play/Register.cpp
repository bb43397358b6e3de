#include "play/Register.h"

#include "app/SceneFlowHooks.h"
#include "play/GamePlayManager.h"

namespace tavimor {

void RegisterPlay() {
    // The level scene's arrival sets the level up; play starts a second later.
    SceneFlowHooks::setUpLevel = []() -> std::optional<SceneFlowHooks::LevelArrival> {
        engine::Ref<GamePlayManager> controller = GamePlayManager::instance;
        if (!controller) return std::nullopt;
        controller->Init();
        return SceneFlowHooks::LevelArrival{controller, [controller] {
                                                if (controller) controller->FadeFinish();
                                            }};
    };
}

}  // namespace tavimor
