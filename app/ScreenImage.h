#pragma once
// A picture placed on the screen in pixels: a pixel rectangle (`pixelInset`) around a
// viewport point, widened by `scale` times the screen size, drawn in front of lower
// `depth`s. Its colour is a tint on which 0.5 grey is neutral (drawn at the picture's own
// colours). The object carries its own overlay canvas; the picture is a child image.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class ScreenImage : public engine::Behaviour {
  public:
    std::shared_ptr<const engine::Sprite> texture;
    engine::Color color{0.5f, 0.5f, 0.5f, 0.5f};
    engine::Rect pixelInset;
    // x, y: viewport point; z: drawing depth.
    engine::Vector3 position{0.5f, 0.5f, 0};
    engine::Vector3 scale{0, 0, 1};

    // Makes an object of that name with a screen image.
    static ScreenImage& Create(const std::string& name);

    // The rectangle on the screen, in pixels from the bottom left.
    engine::Rect GetScreenRect() const;
    // Pushes the settings to the canvas and the image (also done every frame).
    void Apply();
    engine::Image* image() const { return image_.get(); }

    void Awake() override;
    void LateUpdate() override { Apply(); }

  private:
    engine::Ref<engine::Image> image_;
};
