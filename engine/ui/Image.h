#pragma once
// A UI picture: a sprite (or a plain colour without one), whole or filled to `fillAmount`.
#include <memory>
#include <string_view>

#include "engine/core/Enum.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_ENUM(ImageType, int, Simple = 0, Sliced, Tiled, Filled)
// Horizontal: origin 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: 0 bottom, 1 right, 2 top, 3 left.
ENGINE_ENUM(FillMethod, int, Horizontal = 0, Vertical, Radial360 = 4)

class Image : public Graphic {
  public:
    std::shared_ptr<const Sprite> sprite;
    // Sliced keeps the sprite's border whole and stretches its middle (a sprite without a
    // border draws as simple); tiled draws as simple.
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void SetSprite(std::string_view name) { sprite = SpriteLibrary::Get(name); }
    // Sizes the rectangle to the sprite's pixels (at the canvas's pixels per unit).
    void SetNativeSize();

  protected:
    void Populate(DrawList& out, const Affine2D& toTarget, const Color& paint,
                  const std::optional<Color>& flat) override;

  private:
    Rect DrawRect() const;
    void PopulateLinear(DrawList& out, const Rect& r, const Affine2D& m, const Color& c);
    void PopulateRadial(DrawList& out, const Rect& r, const Affine2D& m, const Color& c);
    void PopulateSliced(DrawList& out, const Rect& r, const Affine2D& m, const Color& c);
};

}  // namespace engine
