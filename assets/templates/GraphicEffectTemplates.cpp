// Short-lived visuals the pool hands out, under "Game/GraphicEffect/": the bottle crash, the
// explosion, the ice touch lock and the lightning flash.
#include "assets/builders/Builders.h"
#include "assets/templates/FieldTemplates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "world/bottles/CrashVisuals.h"

namespace assets {
namespace {

using engine::Color;
using engine::PlaceholderShape;

// Everything comes out in one burst of `count` particles at time 0, because the steady rate is
// zero and looping is off. With playOnAwake off, the burst waits until something plays it, so the
// builders below store the returned system in their handler's `ptc`. A particle lives 0.6 s
// against a duration of 0.5 s, so the last ones are still in view about 0.1 s after the system's
// own run has ended.
engine::ParticleSystem& AddBurst(engine::GameObject& root, const Color& color, int count) {
    auto& ps = root.AddComponent<engine::ParticleSystem>();
    auto& main = ps.main();
    main.loop = false;
    main.playOnAwake = false;
    main.duration = 0.5f;
    main.startLifetime = 0.6f;
    main.startSpeed = 4.0f;
    main.startSize = 0.25f;
    main.startColor = color;
    main.gravityModifier = 1.0f;
    ps.emission().rateOverTime = 0;
    ps.emission().bursts = {{0, count}};
    return ps;
}

// The handler and its particle system sit on the same object, and `ptc` is a plain pointer between
// them, so the system must not be removed on its own.
void BuildBottleCrash(engine::GameObject& root) {
    auto& crash = root.AddComponent<BottleCrashEffect>();
    crash.ptc = &AddBurst(root, Color(0.85f, 0.95f, 1, 1), 12);
    AddSpriteChild(root, "Shards", "Effect/Shards", 5);
}

void BuildExplosion(engine::GameObject& root) {
    auto& boom = root.AddComponent<ExplosionHandler>();
    boom.ptc = &AddBurst(root, Color(1, 0.5f, 0.1f, 1), 20);
    AddSpriteChild(root, "Blast", "Effect/Blast", 5);
}

void BuildTouchIce(engine::GameObject& root) {
    root.AddComponent<TouchEffectHandler>().lifeTime = 1.0f;
    AddSpriteChild(root, "Frost", "Effect/Frost", 6);
}

void BuildLightingFlash(engine::GameObject& root) {
    root.AddComponent<LightingHandler>();
    AddSpriteChild(root, "Flash", "Effect/Flash", 6);
}

}  // namespace

// The sprite names here must match those the builders pass to AddSpriteChild, and the paths must
// keep the prefix that the GraphicEffect row of the template table gives.
void RegisterGraphicEffectTemplates() {
    AddFieldSprite("Effect/Shards", {1.4f, 1.4f}, Color(0.8f, 0.95f, 1, 0.9f),
                   PlaceholderShape::Diamond, "Crash");
    AddFieldSprite("Effect/Blast", {2.5f, 2.5f}, Color(1, 0.5f, 0.1f, 0.9f),
                   PlaceholderShape::Circle, "BOOM");
    AddFieldSprite("Effect/Frost", {1.2f, 1.2f}, Color(0.6f, 0.9f, 1, 0.8f),
                   PlaceholderShape::Diamond, "Ice");
    AddFieldSprite("Effect/Flash", {1.2f, 2.0f}, Color(1, 1, 0.5f, 0.9f), PlaceholderShape::Diamond,
                   "Zap");
    engine::Resources::RegisterTemplate("Game/GraphicEffect/Bottle_Crash", BuildBottleCrash);
    engine::Resources::RegisterTemplate("Game/GraphicEffect/Explosion", BuildExplosion);
    engine::Resources::RegisterTemplate("Game/GraphicEffect/TouchIce", BuildTouchIce);
    engine::Resources::RegisterTemplate("Game/GraphicEffect/Lighting", BuildLightingFlash);
}

}  // namespace assets
