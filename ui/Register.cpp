#include "ui/Register.h"

namespace tavimor {

void RegisterUi() {}

}  // namespace tavimor
