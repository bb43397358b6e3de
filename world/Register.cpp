#include "world/Register.h"

namespace tavimor {

void RegisterWorld() {}

}  // namespace tavimor
