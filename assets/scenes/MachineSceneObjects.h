#pragma once
// The play scene's launch machines, timed effects, frenzy overlay and background, as pieces
// the play scene (and the level editor) place.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

class MachineContainer;
class EffectContainer;
class ThrowEffect;
class BackgroundContainer;

namespace assets::scenes {

// The camera the machine table is tuned to (see LaunchPhysics).
engine::Camera& AddPlayCamera();
// "MachineController": the level's machine container with its pattern parent, the neon
// parent and the machine and marker templates.
MachineContainer& AddMachineContainer();
// "EffectMachineController": the frenzy's effect patterns, firing through `level`'s choices.
EffectContainer& AddEffectContainer(MachineContainer& level);
// "ThrowEffect": the registry with one object per effect kind, in id order; the frenzy and
// the initial-machine effect run `effects`, and show `frenzyOverlay` while they last.
ThrowEffect& AddThrowEffect(EffectContainer& effects,
                            const std::vector<engine::GameObject*>& frenzyOverlay);
// "FrenzyOverlay": a tinted band over the field with its banner, hidden until a frenzy
// shows it.
engine::GameObject& AddFrenzyOverlay();
// All of the above for the play scene; answers the machine container and the background for
// the level controller.
struct PlayMachines {
    MachineContainer* machines = nullptr;
    BackgroundContainer* background = nullptr;
};
PlayMachines AddPlayMachines();
// "Background": the container the level set-up loads a background into.
BackgroundContainer& AddBackgroundContainer();

}  // namespace assets::scenes
