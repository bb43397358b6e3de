#pragma once
// Base of what a canvas draws (Image, Text): a colour, and whether the pointer can hit it.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;

class Graphic : public Behaviour {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;
    // A multiplier on top of `color`, driven by buttons and toggles (pressed, disabled).
    Color tint() const { return tint_; }
    void SetTint(const Color& c) { tint_ = c; }

    // Draws this graphic and its shadows: local rect units through `toTarget`, with the
    // canvas groups' alpha.
    void Draw(DrawList& out, const Affine2D& toTarget, float groupAlpha);
    // True when the local point is on the graphic.
    virtual bool HitTest(Vector2 localPoint) const;

  protected:
    // Appends the triangles. `paint` multiplies the graphic's colours; `flat`, when set,
    // replaces every colour (shadows).
    virtual void Populate(DrawList& out, const Affine2D& toTarget, const Color& paint,
                          const std::optional<Color>& flat) = 0;
    void EngineAwake() override;

  private:
    Color tint_ = Color::white();
};

// Maps a local rect's four corners (bottom-left first, clockwise) to the target.
void MapCorners(const Rect& r, const Affine2D& m, Vector2 (&out)[4]);

}  // namespace engine
