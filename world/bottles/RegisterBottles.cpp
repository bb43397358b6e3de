#include "world/bottles/RegisterBottles.h"

#include "world/bottles/BottleTween.h"

void RegisterBottles() {
    BottleTween::Register();
}
