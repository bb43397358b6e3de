/*
 * Registers the bottle tweens and gives MouseDrag a callback that crashes an object's bottle,
 * ignoring objects that carry none.
 */
#include "world/bottles/RegisterBottles.h"

#include "app/MouseDrag.h"
#include "world/bottles/BottleHanlder.h"
#include "world/bottles/BottleTween.h"

void RegisterBottles() {
    BottleTween::Register();
    MouseDrag::crashBottleOf = [](engine::GameObject& go) {
        if (auto* bottle = go.GetComponent<BottleHanlder>())
            bottle->onCrash(true, false, eUseful::Useful);
    };
}
