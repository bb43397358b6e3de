#pragma once
// The boss bar of the play scene: the boss's picture, its health and power bars, its
// thresholds and the bursts it shows when it throws.
#include "world/boss/ImABoss.h"

namespace assets::scenes {

ImABoss& AddBossBar();

}  // namespace assets::scenes
