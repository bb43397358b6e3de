#include "cmd/GameRegistration.h"

#include "app/Register.h"
#include "assets/Register.h"
#include "data/Register.h"
#include "engine/Register.h"
#include "framework/Register.h"
#include "online/Register.h"
#include "play/Register.h"
#include "ui/Register.h"
#include "world/Register.h"

namespace tavimor {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngine();
    // Game folders in dependency order, then the scenes and templates that use them.
    RegisterFramework();
    RegisterApp();
    RegisterData();
    RegisterOnline();
    RegisterPlay();
    RegisterWorld();
    RegisterUi();
    assets::RegisterAssets();
}

}  // namespace tavimor
