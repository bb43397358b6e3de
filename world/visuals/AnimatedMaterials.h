#pragma once
// Materials that animate: a texture swapped through a list at a frame rate, and a main texture
// scrolled at a constant speed. Both change the shared material, so every renderer using it
// changes with it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

class AnimateSwapTextures : public engine::Behaviour {
  public:
    std::vector<std::shared_ptr<const engine::Texture>> textures;
    std::string textureName;  // "_MainTex" when empty
    int fps = 10;
    int currentFrame = 0;
    float currentFrameTime = 0;
    std::shared_ptr<engine::Material> material;  // the renderer's shared one when not set

    void Awake() override;
    void Start() override;
    void Update() override;
    void AdvanceFrame();
};

class AnimateTextureOffset : public engine::Behaviour {
  public:
    engine::Vector2 speed;  // texture units a second

    const std::shared_ptr<engine::Material>& _material() const { return material_; }
    void Awake() override;
    void Update() override;

  private:
    std::shared_ptr<engine::Material> material_;
};
