#include "play/Register.h"

namespace tavimor {

void RegisterPlay() {}

}  // namespace tavimor
