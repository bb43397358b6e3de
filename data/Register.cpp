#include "data/Register.h"

namespace tavimor {

void RegisterData() {}

}  // namespace tavimor
