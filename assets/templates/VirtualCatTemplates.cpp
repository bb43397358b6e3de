// The caught-cat views: the cat shakes above the dog that caught it, then shrinks away.
#include <string>

#include "assets/builders/Builders.h"
#include "assets/templates/AnimalTemplates.h"
#include "assets/templates/FieldTemplates.h"
#include "engine/core/Enum.h"
#include "engine/scene/Resources.h"
#include "world/animals/CatchedCatHandler.h"

namespace assets {
namespace {

using engine::Vector3;

// The cat kind a view shows ("Meo_Dom_IsCatched" shows "MeoDom").
std::string CatOf(eVirtualCat view) {
    std::string name = engine::EnumName(view);  // Meo_Dom_IsCatched
    name = name.substr(0, name.find("_IsCatched"));
    name.erase(name.find('_'), 1);  // MeoDom
    if (name == "MeoLoxo") name = "MeoLoXo";
    return name;
}

void BuildView(engine::GameObject& root, eVirtualCat view) {
    auto& handler = root.AddComponent<CatchedCatHandler>();
    // The whole cat, held up by the scruff: its own picture, not the walking body.
    const std::string sprite = "Animal/" + CatOf(view) + "/Caught";
    AddFieldSprite(sprite, {0.9f, 0.9f}, engine::Color(1, 0.6f, 0.3f, 1),
                   engine::PlaceholderShape::Circle, CatOf(view));
    auto& cat = AddSpriteChild(root, "Cat", sprite, 7);
    handler.meo = &cat.gameObject();
    handler.timeStep = {0, 0.1f, 0.2f, 0.3f, 0.45f, 0.6f, 0.75f};
    handler.pos = {Vector3{0, 0.55f, 0},     Vector3{0.05f, 0.65f, 0}, Vector3{-0.05f, 0.55f, 0},
                   Vector3{0.05f, 0.65f, 0}, Vector3{0, 0.6f, 0},      Vector3{0, 0.8f, 0},
                   Vector3{0, 1.1f, 0}};
    // Raw quaternion z components (a tilt of about 11 degrees either way).
    handler.zRotate = {0, 0.1f, -0.1f, 0.1f, -0.1f, 0, 0};
    handler.scale = {Vector3{0.8f, 0.8f, 1},   Vector3{0.85f, 0.75f, 1}, Vector3{0.8f, 0.8f, 1},
                     Vector3{0.85f, 0.75f, 1}, Vector3{0.7f, 0.7f, 1},   Vector3{0.45f, 0.45f, 1},
                     Vector3{0.15f, 0.15f, 1}};
}

}  // namespace

void RegisterVirtualCatTemplates() {
    for (const engine::EnumEntry& e : engine::EnumEntries<eVirtualCat>()) {
        const auto view = static_cast<eVirtualCat>(e.value);
        if (view == eVirtualCat::None) continue;
        engine::Resources::RegisterTemplate(
            "Game/VirtualCat/" + std::string(e.name),
            [view](engine::GameObject& root) { BuildView(root, view); });
    }
}

}  // namespace assets
