#include "assets/builders/Builders.h"
#include "assets/scenes/Scenes.h"
#include "play/GamePlayManager.h"

namespace assets::scenes {

// The level.
void Scene_ActionPhase() {
    Placeholder();
    AddObject("GamePlayManager").AddComponent<GamePlayManager>();
}

}  // namespace assets::scenes
