/*
 * Enters the render model's classes in the reflection registry, each under a short name and one
 * prefixed with "engine.", and links them to their bases, except the last, which is given none.
 */
#include "engine/render/RenderRegistration.h"

#include "engine/core/Reflection.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderModel() {
    Reflect<Renderer>("Renderer", "engine.Renderer").Base<Component>();
    Reflect<SpriteRenderer>("SpriteRenderer", "engine.SpriteRenderer").Base<Renderer>();
    Reflect<TextMesh>("TextMesh", "engine.TextMesh").Base<Renderer>();
    Reflect<TrailRenderer>("TrailRenderer", "engine.TrailRenderer").Base<Renderer>();
    // Sits directly under Component, so following the base links from a particle system never
    // leads to Renderer.
    Reflect<ParticleSystem>("ParticleSystem", "engine.ParticleSystem").Base<Component>();
    Reflect<Animator>("Animator", "engine.Animator").Base<Behaviour>();
    Reflect<Animation>("Animation", "engine.Animation").Base<Behaviour>();
    Reflect<StateMachineBehaviour>("StateMachineBehaviour", "engine.StateMachineBehaviour");
}

}  // namespace engine
