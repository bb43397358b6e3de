#include "assets/templates/MachineTemplates.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Resources.h"
#include "play/BackgroundContainer.h"
#include "play/machines/MachineHandler.h"

namespace assets {
namespace {

std::shared_ptr<const engine::Sprite> Placeholder(std::string name, engine::Vector2 pixels,
                                                  const engine::Color& color,
                                                  engine::PlaceholderShape shape, std::string label,
                                                  float pixelsPerUnit = 100) {
    if (!engine::SpriteLibrary::Has(name)) {
        engine::Sprite s;
        s.name = name;
        s.pixelSize = pixels;
        s.pixelsPerUnit = pixelsPerUnit;
        s.placeholderColor = color;
        s.placeholderShape = shape;
        s.label = std::move(label);
        engine::SpriteLibrary::Add(s);
    }
    return engine::SpriteLibrary::Get(name);
}

void Machine(engine::GameObject& root) {
    // Drawn at the machine's scale of 0.2: a 5 x 5 unit barrel pointing along its up.
    auto& body = root.AddComponent<engine::SpriteRenderer>();
    body.SetSprite(Placeholder("Machine", {500, 500}, engine::Color(0.35f, 0.35f, 0.4f, 1),
                               engine::PlaceholderShape::RoundedRect, "Machine"));
    body.SetSortingLayerName("Ingame");
    auto& label = root.world().CreateGameObject("num", &root.transform());
    label.transform().SetLocalPosition({0, 0, -0.1f});
    auto& text = label.AddComponent<engine::TextMesh>();
    text.characterSize = 2.0f;
    text.textAnchor = engine::TextAnchor::MiddleCenter;
    text.alignment = engine::TextAlignment::Center;
    root.world().CreateGameObject("PosContain", &root.transform());
    // The level editor's touch tool drags the machine and turns it by its handle; both are
    // found by the touch ray.
    root.SetTag("Dragable");
    root.AddComponent<engine::BoxCollider>().SetSize({5, 5, 1});
    auto& handle = root.world().CreateGameObject("Handle", &root.transform());
    handle.SetTag("Rotatable");
    handle.transform().SetLocalPosition({0, 8, 0});
    handle.AddComponent<engine::BoxCollider>().SetSize({3, 3, 1});
    auto& knob = handle.AddComponent<engine::SpriteRenderer>();
    knob.SetSprite(Placeholder("MachineHandle", {300, 300}, engine::Color(0.9f, 0.55f, 0.2f, 1),
                               engine::PlaceholderShape::Circle, ""));
    knob.SetSortingLayerName("Ingame");
    // The level editor's contact hooks: a trigger on a kinematic body, moved with the machine.
    root.SetLayer(MachineLayer());
    root.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& contact = root.AddComponent<engine::BoxCollider2D>();
    contact.SetSize({5, 5});
    contact.SetIsTrigger(true);
    auto& machine = root.AddComponent<MachineHandler>();
    machine.num = &text;
}

void PosMarker(engine::GameObject& root) {
    auto& r = root.AddComponent<engine::SpriteRenderer>();
    r.SetSprite(Placeholder("PosMarker", {20, 20}, engine::Color(1, 0.8f, 0.2f, 0.8f),
                            engine::PlaceholderShape::Circle, ""));
    r.SetSortingLayerName("Ingame");
}

void Background(engine::GameObject& root, int n) {
    // 8.7 x 15.2 units, scaled 1.45 by its container: 12.6 x 22 units, the play camera's view
    // and more than half a unit on every side, so a camera shake (and the time-up turn) never
    // shows what lies past it. At 46 pixels a unit: a soft scene needs no more, and each
    // picture rasterises in a quarter of the time.
    // No label: a word across the whole field reads as part of the play.
    static const engine::Color kTints[] = {
        {0.55f, 0.75f, 0.9f, 1}, {0.6f, 0.85f, 0.6f, 1},   {0.9f, 0.8f, 0.55f, 1},
        {0.8f, 0.6f, 0.8f, 1},   {0.55f, 0.7f, 0.7f, 1},   {0.9f, 0.65f, 0.55f, 1},
        {0.65f, 0.65f, 0.9f, 1}, {0.75f, 0.85f, 0.75f, 1}, {0.85f, 0.75f, 0.65f, 1},
        {0.6f, 0.6f, 0.6f, 1},   {0.7f, 0.8f, 0.95f, 1},   {0.95f, 0.85f, 0.7f, 1},
        {0.5f, 0.55f, 0.65f, 1}};
    auto& r = root.AddComponent<engine::SpriteRenderer>();
    const std::string name = "BackGround_" + std::to_string(n);
    r.SetSprite(Placeholder(name, {400, 700}, kTints[(n - 1) % 13], engine::PlaceholderShape::Rect,
                            "", 46));
    r.SetSortingOrder(-100);
    root.AddComponent<BackgroundHandler>();
}

}  // namespace

int MachineLayer() {
    constexpr int kLayer = 15;
    if (engine::LayerMask::NameToLayer("Machine_0") < 0)
        engine::LayerMask::SetLayerName(kLayer, "Machine_0");
    return engine::LayerMask::NameToLayer("Machine_0");
}

void RegisterMachineTemplates() {
    const int machines = MachineLayer();
    for (int layer = 0; layer < 32; ++layer)
        if (layer != machines) engine::Physics2D::IgnoreLayerCollision(machines, layer);
    engine::Resources::RegisterTemplate(kMachineTemplate, Machine);
    engine::Resources::RegisterTemplate(kPosMarkerTemplate, PosMarker);
}

void RegisterBackgroundTemplates() {
    for (int n = 1; n <= 13; ++n)
        engine::Resources::RegisterTemplate("Game/Background/BackGround_" + std::to_string(n),
                                            [n](engine::GameObject& root) { Background(root, n); });
}

}  // namespace assets
