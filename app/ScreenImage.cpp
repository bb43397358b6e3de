/*
 * Builds an image under a canvas and copies the component's public settings to it. Apply does the
 * copying: once from Awake, then in each LateUpdate, or whenever a caller wants the change at
 * once.
 */
#include "app/ScreenImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

ScreenImage& ScreenImage::Create(const std::string& name) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.AddComponent<engine::RectTransform>();
    // The canvas must come before the ScreenImage, because Awake makes the child image only where
    // it finds one.
    go.AddComponent<engine::Canvas>();
    return go.AddComponent<ScreenImage>();
}

void ScreenImage::Awake() {
    if (!gameObject().GetComponent<engine::Canvas>()) return;
    engine::GameObject& child = engine::GameObject::Create("Image");
    auto& rect = child.AddComponent<engine::RectTransform>();
    rect.SetParent(&transform(), false);
    // With anchors and pivot at the bottom left, the rectangle's corner and size can be used
    // unchanged as anchored position and size delta.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    auto& img = child.AddComponent<engine::Image>();
    img.raycastTarget = false;  // a picture, not a button: taps go through
    image_ = img;
    Apply();
}

engine::Rect ScreenImage::GetScreenRect() const {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // On an 800 x 600 screen, position (0.5, 0.5), scale 0 and inset (-50, -20, 100, 40) give
    // (350, 280, 100, 40).
    return {position.x * w - scale.x * w * 0.5f + pixelInset.x,
            position.y * h - scale.y * h * 0.5f + pixelInset.y, scale.x * w + pixelInset.width,
            scale.y * h + pixelInset.height};
}

void ScreenImage::Apply() {
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
        canvas->sortingOrder = static_cast<int>(std::lround(position.z));
    engine::Image* img = image_.get();
    if (!img) return;
    const engine::Rect r = GetScreenRect();
    auto* rect = img->rectTransform();
    rect->SetAnchoredPosition({r.x, r.y});
    rect->SetSizeDelta({r.width, r.height});
    img->sprite = texture;
    // 0.5 grey is the picture's own colours.
    auto twice = [](float c) { return std::clamp(c * 2.0f, 0.0f, 1.0f); };
    // Alpha is doubled too: 0.25 draws half opaque, 0.5 and above fully.
    img->color = {twice(color.r), twice(color.g), twice(color.b), twice(color.a)};
}
