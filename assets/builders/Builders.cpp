/*
 * Builds scene objects in code through layered helpers: a button starts as an image, an image as a
 * panel, and a panel as a child object placed by PlaceRect. The Anchors factories describe where a
 * rect sits, and PlaceRect applies that. Helpers return the new component or object so that the
 * caller can adjust it further; only AddFromTemplate can return null.
 */
#include "assets/builders/Builders.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/scene/Resources.h"

namespace assets {

using engine::GameObject;
using engine::Vector2;

// The size of a stretched rect is a difference from its parent's: a margin of 10 in a parent 300
// wide gives 300 - 20 = 280, with 10 free on each side.
Anchors Anchors::Stretch(float margin) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin}};
}

Anchors Anchors::Center(Vector2 size, Vector2 offset) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size};
}

// Height 100 and inset 20 cover the band from 20 to 120 below the parent's top edge; y points up,
// so the inset is negated.
Anchors Anchors::Top(float height, float inset) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -inset}, {0, height}};
}

Anchors Anchors::Bottom(float height, float inset) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, inset}, {0, height}};
}

// One point serves as both anchors and the pivot, so {1, 1} with no offset puts the rect's top
// right corner on the parent's.
Anchors Anchors::At(Vector2 point, Vector2 size, Vector2 offset) {
    return {point, point, point, offset, size};
}

GameObject& AddObject(std::string name) {
    return GameObject::Create(std::move(name));
}

// Created through the parent's own world, so both belong to the same one.
GameObject& AddChild(GameObject& parent, std::string name) {
    return parent.world().CreateGameObject(std::move(name), &parent.transform());
}

engine::Camera& AddMainCamera(float orthographicSize) {
    GameObject& go = AddObject("Main Camera");
    go.SetTag("MainCamera");
    go.transform().SetLocalPosition({0, 0, -10});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(orthographicSize);
    return camera;
}

engine::Canvas& AddCanvas(std::string name, int sortingOrder) {
    GameObject& go = AddObject(std::move(name));
    go.AddComponent<engine::RectTransform>();
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.referenceResolution = kReferenceScreen;
    // Weighs width and height equally when the screen's shape differs from the reference.
    canvas.matchWidthOrHeight = 0.5f;
    return canvas;
}

engine::RectTransform& PlaceRect(GameObject& go, const Anchors& anchors) {
    // An object that already has a rect keeps it and is placed anew.
    auto& rect = go.GetOrAddComponent<engine::RectTransform>();
    rect.SetAnchors(anchors.min, anchors.max);
    rect.SetPivot(anchors.pivot);
    rect.SetSizeDelta(anchors.size);
    rect.SetAnchoredPosition(anchors.position);
    return rect;
}

GameObject& AddUiNode(GameObject& parent, std::string name, const Anchors& anchors) {
    GameObject& go = AddChild(parent, std::move(name));
    PlaceRect(go, anchors);
    return go;
}

engine::Image& AddPanel(GameObject& parent, std::string name, const engine::Color& color,
                        const Anchors& anchors) {
    auto& image = AddUiNode(parent, std::move(name), anchors).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Image& AddImage(GameObject& parent, std::string name, std::string_view sprite,
                        const Anchors& anchors, const engine::Color& color) {
    auto& image = AddPanel(parent, std::move(name), color, anchors);
    image.SetSprite(sprite);
    return image;
}

engine::Image& AddRoundedPanel(GameObject& parent, std::string name, const engine::Color& color,
                               const Anchors& anchors) {
    auto& image = AddImage(parent, std::move(name), kPanelSprite, anchors, color);
    // Slicing keeps the corners at their size while the middle stretches.
    image.type = engine::ImageType::Sliced;
    return image;
}

engine::Label& AddText(GameObject& parent, std::string name, std::string text, int fontSize,
                       const Anchors& anchors, engine::TextAnchor alignment,
                       const engine::Color& color) {
    auto& label = AddUiNode(parent, std::move(name), anchors).AddComponent<engine::Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    // Text must not catch the pointer, or it would cover the button it lies on.
    label.raycastTarget = false;
    return label;
}

engine::Button& AddButton(GameObject& parent, std::string name, std::string caption,
                          const Anchors& anchors, std::function<void()> onClick,
                          const engine::Color& color) {
    auto& background = AddImage(parent, std::move(name), kButtonSprite, anchors, color);
    background.type = engine::ImageType::Sliced;
    GameObject& go = background.gameObject();
    auto& button = go.AddComponent<engine::Button>();
    button.targetGraphic = RefTo<engine::Graphic>(background);
    if (!caption.empty()) {
        // A height of 80 gives 36; a height of 20 would give 9 and is raised to 14, as is
        // Stretch(10), whose size.y is -20.
        const int fontSize = static_cast<int>(std::max(14.0f, anchors.size.y * 0.45f));
        AddText(go, "Text", std::move(caption), fontSize);
    }
    if (onClick) button.onClick.AddListener(go, std::move(onClick));
    return button;
}

engine::Image& AddButtonIcon(engine::Button& button, std::string_view sprite, float size) {
    auto& icon = AddImage(button.gameObject(), "Icon", sprite, Anchors::Center({size, size}));
    icon.raycastTarget = false;
    // Fits a sprite that is not square into the square without distorting it.
    icon.preserveAspect = true;
    return icon;
}

GameObject* AddFromTemplate(std::string_view path, GameObject* parent, std::string name) {
    GameObject* proto = engine::Resources::Load(path);
    if (!proto) return nullptr;
    // Without a parent the copy gets no parent transform. Only the copy is renamed, so the
    // template keeps its name.
    GameObject* copy = engine::Instantiate(*proto, parent ? &parent->transform() : nullptr);
    if (copy) copy->SetName(std::move(name));
    return copy;
}

}  // namespace assets
