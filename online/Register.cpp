#include "online/Register.h"

namespace tavimor {

void RegisterOnline() {}

}  // namespace tavimor
