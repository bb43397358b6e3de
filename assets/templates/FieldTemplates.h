#pragma once
// The play field's template families: bottles, attachable effects, short-lived visuals and
// carried objects, with the placeholder sprites they draw with.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace assets {

void RegisterBottleTemplates();
void RegisterBottleEffectTemplates();
void RegisterGraphicEffectTemplates();
void RegisterCarriedTemplates();

// Names the field's physics layers when the project settings have not ("Bottle_0" 12,
// "InBottle_0" 13, "Obstacle_0" 14).
void EnsureFieldLayers();
int BottleLayer();

// A placeholder sprite (added once): `size` in world units at 100 pixels a unit.
void AddFieldSprite(std::string name, engine::Vector2 size, const engine::Color& color,
                    engine::PlaceholderShape shape, std::string label);
// A child drawing the named sprite.
engine::SpriteRenderer& AddSpriteChild(engine::GameObject& parent, std::string name,
                                       std::string_view sprite, int sortingOrder,
                                       const engine::Color& tint = engine::Color::white());

}  // namespace assets
