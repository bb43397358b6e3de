/*
 * Turns small descriptions of particle bursts into UI templates. Registration binds a copy of each
 * description to a resource path, and BuildBurst later makes the particle system, its sprite and
 * the UI component from that copy. The manager's types come from one table, which also fills the
 * manager's prototype list, while the boss's bursts are derived from the effect enum. Registration
 * has to come before ParticleManagerObject, which loads the prototypes by path.
 */
#include "assets/templates/ParticleTemplates.h"

#include "assets/builders/Builders.h"
#include "engine/core/Enum.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "world/effects/ParticleManager.h"
#include "world/effects/UIParticle.h"

namespace assets {
namespace {

using engine::Color;
using engine::PlaceholderShape;
using Type = ParticleManager::ParticleType;

// One burst as the UI shows it: sizes and speeds in reference-screen pixels.
struct BurstLook {
    const char* sprite;
    PlaceholderShape shape;
    Color color;
    // Particles released at time 0; with 0, as for the boss's bursts, the system emits nothing by
    // itself.
    int count;
    float duration;
    float lifetime;
    float speed;
    float size;
    bool playOnAwake;
};

void AddParticleSprite(const char* name, PlaceholderShape shape, const Color& color) {
    // A name already in the library is kept as it is, so building a burst again adds no second
    // sprite.
    if (engine::SpriteLibrary::Has(name)) return;
    engine::Sprite s;
    s.name = name;
    s.pixelSize = {32, 32};
    s.placeholderColor = color;
    s.placeholderShape = shape;
    engine::SpriteLibrary::Add(std::move(s));
}

void BuildBurst(engine::GameObject& root, const BurstLook& look) {
    PlaceRect(root, Anchors::Center({0, 0}));
    auto& ps = root.AddComponent<engine::ParticleSystem>();
    auto& main = ps.main();
    main.loop = false;
    main.playOnAwake = look.playOnAwake;
    main.duration = look.duration;
    main.startLifetime = look.lifetime;
    main.startSpeed = look.speed;
    main.startSize = look.size;
    main.startColor = look.color;
    ps.emission().rateOverTime = 0;
    ps.emission().bursts = {{0, look.count}};
    // The sprite must be in the library before the next line fetches it by name.
    AddParticleSprite(look.sprite, look.shape, look.color);
    root.AddComponent<UIParticle>().sprite = engine::SpriteLibrary::Get(look.sprite);
}

// The manager's types. Heart: the lives refill (its callback comes at 1.5 s, after the
// burst); Star: a gift card turning (callback at 0.25 s); ItemAppear: a booster arriving.
struct TypeTemplate {
    Type type;
    const char* path;
    BurstLook look;
};
// Speed times lifetime gives the reach if nothing slows a particle: 140 x 1 = 140 pixels for the
// heart, 220 x 0.8 = 176 for the star.
const TypeTemplate kTypes[] = {
    {Type::Heart,
     "Game/Particle/Heart",
     {"Particle/Heart", PlaceholderShape::Circle, Color(1, 0.3f, 0.45f, 1), 14, 1, 1, 140, 30,
      true}},
    {Type::Star,
     "Game/Particle/Star",
     {"Particle/Star", PlaceholderShape::Diamond, Color(1, 0.9f, 0.3f, 1), 16, 0.5f, 0.8f, 220, 26,
      true}},
    {Type::ItemAppear,
     "Game/Particle/ItemAppear",
     {"Particle/Sparkle", PlaceholderShape::Diamond, Color(0.5f, 0.9f, 1, 1), 18, 0.6f, 0.7f, 180,
      22, true}},
};

// The boss's bursts are emitted by the bar itself, so they do not play on their own.
Color BossSkillColor(EffectID id) {
    switch (id) {
        case EffectID::ThrowDog:
            return Color(0.75f, 0.5f, 0.3f, 1);
        case EffectID::ScalingBottle:
            return Color(0.6f, 1, 0.4f, 1);
        case EffectID::FrozenClock:
            return Color(0.55f, 0.85f, 1, 1);
        case EffectID::BuffSpeed:
            return Color(1, 0.55f, 0.2f, 1);
        case EffectID::Frenzy:
            return Color(1, 0.35f, 0.2f, 1);
        // An effect without a colour of its own still gets a burst, in violet.
        default:
            return Color(0.8f, 0.5f, 1, 1);
    }
}

}  // namespace

// Registration builds its paths with this same function, so both sides agree even when an
// enumerator is renamed.
std::string BossSkillParticlePath(EffectID id) {
    return "Game/Particle/Boss/" + std::string(engine::EnumName(id));
}

void RegisterParticleTemplates() {
    for (const auto& t : kTypes)
        engine::Resources::RegisterTemplate(
            t.path, [look = t.look](engine::GameObject& root) { BuildBurst(root, look); });
    for (const auto& entry : engine::EnumEntries<EffectID>()) {
        const auto id = static_cast<EffectID>(entry.value);
        if (id == EffectID::None) continue;
        const BurstLook look{"Particle/BossSkill",
                             PlaceholderShape::Circle,
                             BossSkillColor(id),
                             0,
                             0.1f,
                             1.2f,
                             160,
                             24,
                             false};
        // The builder runs after this loop has moved on, so it holds `look` by value.
        engine::Resources::RegisterTemplate(
            BossSkillParticlePath(id),
            [look](engine::GameObject& root) { BuildBurst(root, look); });
    }
}

void ParticleManagerObject(const char* name) {
    auto& manager = AddObject(name).AddComponent<ParticleManager>();
    // A type whose prototype cannot be loaded is left out of the manager's list without stopping
    // the others.
    for (const auto& t : kTypes)
        if (engine::GameObject* prototype = engine::Resources::Load(t.path))
            manager.particles.push_back({t.type, RefTo(*prototype)});
}

}  // namespace assets
