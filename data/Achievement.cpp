/*
 * Keeps the one achievement counter object alive across scene loads; an Awake that SingletonAwake
 * turns down stops before that step.
 */
#include "data/Achievement.h"

void Achievement::Awake() {
    if (!SingletonAwake()) return;
    engine::DontDestroyOnLoad(gameObject());
}
