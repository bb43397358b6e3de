/*
 * Registers the engine's types for reflection, bases first: Component precedes Transform and
 * Behaviour, which name it as their base, and Behaviour precedes RegisterAi, whose GridPathFinder
 * derives from it.
 */
#include "engine/Register.h"

#include "engine/ai/AiRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/RegisterUi.h"

namespace engine {

void RegisterEngine() {
    Reflect<Component>("Component", "engine.Component");
    Reflect<Transform>("Transform", "engine.Transform").Base<Component>();
    Reflect<Behaviour>("Behaviour", "engine.Behaviour").Base<Component>();
    RegisterRenderModel();
    RegisterAudio();
    RegisterPhysics();
    RegisterUi();
    RegisterAi();
}

}  // namespace engine
