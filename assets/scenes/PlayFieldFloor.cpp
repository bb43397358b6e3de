/*
 * Places the play field's colliders and ground picture: a landing trigger, the solid floor under
 * it and a wide trigger high in the view. Place creates a named object under the parent or at the
 * scene root, and AddBox gives it a collider that is either solid or a trigger.
 */
#include "assets/scenes/PlayFieldFloor.h"

#include "assets/builders/Builders.h"
#include "assets/templates/FieldTemplates.h"
#include "engine/physics/Collider2D.h"
#include "play/machines/LaunchPhysics.h"

namespace assets {
namespace {

// The position is local, so a moved parent carries the object with it; with a null parent it is
// the world position.
engine::GameObject& Place(engine::GameObject* parent, std::string name, engine::Vector3 at) {
    engine::GameObject& go =
        parent ? AddChild(*parent, std::move(name)) : AddObject(std::move(name));
    go.transform().SetLocalPosition(at);
    return go;
}

engine::BoxCollider2D& AddBox(engine::GameObject& go, engine::Vector2 size, bool trigger) {
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
}

}  // namespace

void AddPlayFieldFloor(engine::GameObject* parent) {
    // One unit more than the view on each side, so the floor and the landing trigger reach past
    // its edges.
    const float width = LaunchPhysics::kViewHalfWidth * 2 + 2;
    AddFieldSprite("Field/Ground", {width, 2.8f}, engine::Color(0.35f, 0.55f, 0.3f, 1),
                   engine::PlaceholderShape::Rect, "");

    // The trigger's lower edge is at kFloorY + 0.5 and the solid floor's upper edge at kFloorY +
    // 0.3, so something coming down meets the trigger first.
    AddBox(Place(parent, "PrepareFloor", {0, kPrepareFloorY, 0}), {width, 0.4f}, true);

    engine::GameObject& floor = Place(parent, "Floor", {0, kFloorY, 0});
    AddBox(floor, {width, 0.6f}, false);
    // The ground from the floor line down to the view's bottom.
    AddSpriteChild(floor, "Ground", "Field/Ground", -5).transform().SetLocalPosition({0, -1.2f, 0});

    // Where sticky bombs stop to hang.
    AddBox(Place(parent, "StickyArea", {0, kStickyAreaY, 0}),
           {LaunchPhysics::kViewHalfWidth * 2, 6.0f}, true);
}

}  // namespace assets
