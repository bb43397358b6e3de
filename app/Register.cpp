#include "app/Register.h"

#include "app/ZQLoadingManager.h"

namespace tavimor {

void RegisterApp() {
    ZQLoadingManager::Register();
}

}  // namespace tavimor
