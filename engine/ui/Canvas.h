#pragma once
// The root of a UI tree. Overlay: canvas units are screen pixels times the scale factor, and
// a world position on the canvas is a screen point. Camera: the canvas covers the main
// camera's view, so its children's world positions are in world units.
// With a reference resolution the scale factor follows the screen (matching width, height or
// between, on a log scale); without one it is `scaleFactor`.
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_ENUM(RenderMode, int, ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1)

class Canvas : public Behaviour {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // Canvas units per world unit for sprites' native sizes (as sprites' pixels per unit).
    float referencePixelsPerUnit = 100.0f;
    // (0, 0): no scaling by resolution.
    Vector2 referenceResolution{0, 0};
    float matchWidthOrHeight = 0.0f;
    // Used when there is no reference resolution.
    float scaleFactor = 1.0f;
    // Camera mode: distance of the canvas plane in front of the camera.
    float planeDistance = 100.0f;

    RectTransform& rectTransform() const;
    // The scale in effect for a screen of this size.
    float ScaleFor(Vector2 screenSize) const;
    // Sizes and places the canvas for the screen and camera (done by the UI every frame).
    void UpdateCanvas(Vector2 screenSize, const CameraView& camera);
    // True for a canvas with no canvas above it.
    bool isRootCanvas() const;

  protected:
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
};

}  // namespace engine
