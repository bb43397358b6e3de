#include "framework/Register.h"

namespace tavimor {

void RegisterFramework() {}

}  // namespace tavimor
