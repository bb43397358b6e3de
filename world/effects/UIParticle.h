#pragma once
// Draws the particles of the particle system on its object inside the canvas the object sits
// in, so that bursts played under a dialog or the HUD show over them rather than in the field.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

class UIParticle : public engine::Graphic {
  public:
    // The picture of each particle; a round dot when none.
    std::shared_ptr<const engine::Sprite> sprite;

    UIParticle() { raycastTarget = false; }
    bool HitTest(engine::Vector2) const override { return false; }

  protected:
    void Populate(engine::DrawList& out, const engine::Affine2D& toTarget,
                  const engine::Color& paint, const std::optional<engine::Color>& flat) override;
};
