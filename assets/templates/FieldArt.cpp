/*
 * Holds what the field's templates share: layer names, placeholder sprites and the children that
 * draw them. Sprites are linked by name only, so AddFieldSprite has to run before AddSpriteChild
 * asks for the same name.
 */
#include "assets/builders/Builders.h"
#include "assets/templates/FieldTemplates.h"
#include "engine/physics/LayerMask.h"

namespace assets {

// A layer already named keeps its number, so look layers up by name and do not count on 12, 13 or
// 14. Repeated calls change nothing.
void EnsureFieldLayers() {
    if (engine::LayerMask::NameToLayer("Bottle_0") < 0)
        engine::LayerMask::SetLayerName(12, "Bottle_0");
    if (engine::LayerMask::NameToLayer("InBottle_0") < 0)
        engine::LayerMask::SetLayerName(13, "InBottle_0");
    if (engine::LayerMask::NameToLayer("Obstacle_0") < 0)
        engine::LayerMask::SetLayerName(14, "Obstacle_0");
}

int BottleLayer() {
    EnsureFieldLayers();
    return engine::LayerMask::NameToLayer("Bottle_0");
}

void AddFieldSprite(std::string name, engine::Vector2 size, const engine::Color& color,
                    engine::PlaceholderShape shape, std::string label) {
    // The first sprite of a name wins; a later call with another size or colour is ignored.
    if (engine::SpriteLibrary::Has(name)) return;
    engine::Sprite s;
    s.name = std::move(name);
    s.pixelsPerUnit = 100;
    // Matches pixelsPerUnit: 1.1 by 1.8 units gives 110 by 180 pixels.
    s.pixelSize = size * 100.0f;
    s.placeholderColor = color;
    s.placeholderShape = shape;
    s.label = std::move(label);
    engine::SpriteLibrary::Add(std::move(s));
}

engine::SpriteRenderer& AddSpriteChild(engine::GameObject& parent, std::string name,
                                       std::string_view sprite, int sortingOrder,
                                       const engine::Color& tint) {
    auto& r = AddChild(parent, std::move(name)).AddComponent<engine::SpriteRenderer>();
    r.SetSprite(engine::SpriteLibrary::Get(sprite));
    r.SetSortingOrder(sortingOrder);
    r.SetColor(tint);
    return r;
}

}  // namespace assets
