#include "assets/Register.h"

#include "assets/scenes/Scenes.h"

namespace assets {

void RegisterAssets() {
    RegisterScenes();
}

}  // namespace assets
