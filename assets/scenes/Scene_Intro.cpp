#include "app/IntroVideoHandler.h"
#include "assets/builders/Builders.h"
#include "assets/scenes/Scenes.h"
#include "assets/templates/BootObjects.h"
#include "engine/render/VideoPlayer.h"

namespace assets::scenes {

// The first launch starts here: the intro reads the scene manager's parameter and stops the
// music, so the boot objects come first.
void Scene_Intro() {
    PlaceBootObjects();
    AddMainCamera();
    auto& intro = AddObject("IntroVideo");
    auto& video = intro.AddComponent<engine::VideoPlayer>();
    video.length = 3.0f;
    auto& handler = intro.AddComponent<IntroVideoHandler>();
    auto ref = RefTo(handler);
    video.loopPointReached.Add(handler, [ref] { ref->EndIntroEvent(); });
}

}  // namespace assets::scenes
