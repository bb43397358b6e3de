/*
 * Registers a canvas with CanvasSystem while it is enabled and, when that service calls
 * UpdateCanvas, sizes and places a root canvas to fill the screen or the camera's view. ScaleFor
 * supplies the factor between canvas units and pixels.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

void Canvas::EngineAwake() {
    Behaviour::EngineAwake();
    // rectTransform casts without a check and UpdateCanvas gives up without a RectTransform, so
    // one is added first.
    if (!dynamic_cast<RectTransform*>(&transform())) gameObject().AddComponent<RectTransform>();
    gameObject().world().Service<CanvasSystem>();
}

void Canvas::EngineEnable() {
    Behaviour::EngineEnable();
    gameObject().world().Service<CanvasSystem>().Register(*this);
}

void Canvas::EngineDisable() {
    gameObject().world().Service<CanvasSystem>().Unregister(*this);
    Behaviour::EngineDisable();
}

RectTransform& Canvas::rectTransform() const {
    return static_cast<RectTransform&>(transform());
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFor(Vector2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    const float m = Mathf::Clamp01(matchWidthOrHeight);
    // Blends in log space: a screen 2 times the reference width and 8 times its height, matched at
    // 0.5, gives logs 1 and 3, so the scale is 2^2 = 4.
    return std::pow(2.0f, logW + (logH - logW) * m);
}

void Canvas::UpdateCanvas(Vector2 screen, const CameraView& camera) {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt || !isRootCanvas()) return;
    const float scale = ScaleFor(screen);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // Size times scale comes back to the screen size: 1600 pixels at scale 2 make 800 units.
    rt->SetSizeDelta({screen.x / scale, screen.y / scale});
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float worldScale = scale;
    if (renderMode == RenderMode::ScreenSpaceCamera) {
        worldScale = scale * camera.UnitsPerPixel(screen.y);
        position = {camera.position.x, camera.position.y, camera.position.z + planeDistance};
        rotation = Quaternion::Euler(0, 0, camera.rotation);
    } else {
        position = {screen.x * 0.5f, screen.y * 0.5f, 0};
    }
    // Position, rotation and scale are written only when they differ from what the transform
    // already has.
    if (!(rt->position() == position)) rt->SetPosition(position);
    if (!(rt->rotation() == rotation)) rt->SetRotation(rotation);
    const Vector3 s{worldScale, worldScale, worldScale};
    if (!(rt->localScale() == s)) rt->SetLocalScale(s);
}

}  // namespace engine
