#include "play/Register.h"

#include "app/SceneFlowHooks.h"
#include "play/GamePlayManager.h"
#include "ui/tutorial/Tutorial.h"

namespace tavimor {

void RegisterPlay() {
    // The level scene's arrival sets the level up; play starts a second later.
    SceneFlowHooks::setUpLevel = []() -> std::optional<SceneFlowHooks::LevelArrival> {
        engine::Ref<GamePlayManager> controller = GamePlayManager::instance;
        if (!controller) return std::nullopt;
        controller->Init();
        // A level that could not be set up is on its way back to the menu: no play to start.
        if (!controller->IsSetUp()) return std::nullopt;
        return SceneFlowHooks::LevelArrival{controller, [controller] {
                                                if (!controller) return;
                                                // A pending lesson arms before play starts,
                                                // so its first bottles are its own.
                                                Tutorial::OnPlayStarting();
                                                controller->FadeFinish();
                                                Tutorial::OnPlayStarted();
                                            }};
    };
}

}  // namespace tavimor
