#include "world/Register.h"

#include "world/animals/RegisterAnimals.h"

namespace tavimor {

void RegisterWorld() {
    RegisterAnimals();
}

}  // namespace tavimor
