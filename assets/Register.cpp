#include "assets/Register.h"

namespace assets {

void RegisterAssets() {}

}  // namespace assets
