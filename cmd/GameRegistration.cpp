#include "cmd/GameRegistration.h"

#include "engine/Register.h"
#include "online/Register.h"

namespace tavimor {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngine();
    online::RegisterOnline();
}

}  // namespace tavimor
