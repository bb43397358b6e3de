// The glow behind every bottle and the effects a machine attaches, under "Game/Effect/".
#include "assets/builders/Builders.h"
#include "assets/templates/FieldTemplates.h"
#include "engine/scene/Resources.h"
#include "world/bottles/BottleGlow.h"
#include "world/effects/BottleEffects.h"

namespace assets {
namespace {

using engine::Color;
using engine::PlaceholderShape;

void BuildGlow(engine::GameObject& root) {
    auto& glow = root.AddComponent<BottleGlow>();
    // Behind the glass (order 1) and the liquid (order 2).
    glow.BG = &AddSpriteChild(root, "BG", "Effect/Glow", 0);
}

void BuildLighting(engine::GameObject& root) {
    auto& effect = root.AddComponent<LightingEffect>();
    effect.type = eTypeObject::BottleEffect;
    effect.effectCrash = "Lighting";
    AddSpriteChild(root, "Bolt", "Effect/LightingMark", 3);
}

void BuildNeon(engine::GameObject& root) {
    auto& effect = root.AddComponent<NeonEffect>();
    effect.type = eTypeObject::BottleEffect;
    effect.soundsWhenCrash = {SoundName::Neon};
    // The lit outline that stands in for the hidden glass.
    AddSpriteChild(root, "Tube", "Effect/NeonTube", 1);
}

}  // namespace

void RegisterBottleEffectTemplates() {
    AddFieldSprite("Effect/Glow", {1.9f, 2.6f}, Color(1, 1, 1, 0.6f), PlaceholderShape::Circle, "");
    AddFieldSprite("Effect/LightingMark", {0.6f, 0.6f}, Color(1, 1, 0.3f, 1),
                   PlaceholderShape::Diamond, "Zap");
    AddFieldSprite("Effect/NeonTube", {1.15f, 1.85f}, Color(0.2f, 1, 1, 0.7f),
                   PlaceholderShape::RoundedRect, "");
    engine::Resources::RegisterTemplate("Game/Effect/Glow/Glow", BuildGlow);
    engine::Resources::RegisterTemplate("Game/Effect/Lighting", BuildLighting);
    engine::Resources::RegisterTemplate("Game/Effect/Neon", BuildNeon);
}

}  // namespace assets
