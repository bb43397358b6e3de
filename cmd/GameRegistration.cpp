#include "cmd/GameRegistration.h"

#include "engine/Register.h"

namespace tavimor {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngine();
}

}  // namespace tavimor
