// Carried objects that are not animals, under "Game/InBottleObject/": the bomb flash and the
// fog. (The cats, dogs and the bone are the animals' templates.)
#include "assets/builders/Builders.h"
#include "assets/templates/FieldTemplates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "world/inbottle/BoomHandler.h"
#include "world/inbottle/FogHandler.h"

namespace assets {
namespace {

using engine::Color;
using engine::PlaceholderShape;

// The name "Boom" is what the bomb rows of the bottle table carry. Order 8 puts the flash above
// the glass and liquid, which use 1 and 2.
void BuildBoom(engine::GameObject& root) {
    root.AddComponent<BoomHandler>().type = eTypeObject::Boom;
    AddSpriteChild(root, "Flash", "InBottle/BoomFlash", 8);
}

// Carried by bottleIce5. Its cloud is at order 9, one above the bomb flash, so fog covers a flash
// at the same place.
void BuildFog(engine::GameObject& root) {
    root.AddComponent<FogHandler>().type = eTypeObject::GraphicEffect;
    auto& ps = root.AddComponent<engine::ParticleSystem>();
    // Keeps the particles from starting by themselves when the object appears.
    ps.main().playOnAwake = false;
    ps.main().startColor = Color(0.85f, 0.85f, 0.9f, 0.6f);
    ps.main().startSize = 2.0f;
    ps.main().startSpeed = 0.5f;
    AddSpriteChild(root, "Cloud", "InBottle/Fog", 9, Color(1, 1, 1, 0.7f));
}

}  // namespace

// Sizes are in world units, so the fog's 11 by 8 becomes a sprite of 1100 by 800 pixels.
void RegisterCarriedTemplates() {
    AddFieldSprite("InBottle/BoomFlash", {4.0f, 4.0f}, Color(1, 0.95f, 0.6f, 0.8f),
                   PlaceholderShape::Circle, "BOOM");
    AddFieldSprite("InBottle/Fog", {11.0f, 8.0f}, Color(0.8f, 0.8f, 0.85f, 0.8f),
                   PlaceholderShape::RoundedRect, "Fog");
    engine::Resources::RegisterTemplate("Game/InBottleObject/Boom", BuildBoom);
    engine::Resources::RegisterTemplate("Game/InBottleObject/Fog", BuildFog);
}

}  // namespace assets
