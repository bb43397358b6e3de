#include "app/Register.h"

namespace tavimor {

void RegisterApp() {}

}  // namespace tavimor
