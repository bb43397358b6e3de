#pragma once
// Draws a sprite at its transform, tinted by `color` (alpha included), optionally flipped.
// No sprite: nothing is drawn.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
  public:
    SpriteRenderer() = default;

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool flipX = false;
    bool flipY = false;

    // The sprite's size in world units (zero without a sprite), before the transform's scale.
    Vector2 size() const { return sprite_ ? sprite_->worldSize() : Vector2{}; }

  private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = Color::white();
};

}  // namespace engine
