/*
 * Two behaviours that animate a material on each update: one steps through a list of textures, the
 * other scrolls the main texture's offset. Both take the renderer's shared material in Awake and
 * do nothing without one.
 */
#include "world/visuals/AnimatedMaterials.h"

#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace {

std::shared_ptr<engine::Material> SharedMaterialOf(const engine::Behaviour& b) {
    const auto* r = b.GetComponent<engine::Renderer>();
    return r ? r->sharedMaterial() : nullptr;
}

}  // namespace

void AnimateSwapTextures::Awake() {
    if (textureName.empty()) textureName = engine::Material::kMainTex;
    if (!material) material = SharedMaterialOf(*this);
}

void AnimateSwapTextures::Start() {
    // A start frame outside the list leaves the material's texture as it was.
    if (material && currentFrame >= 0 && currentFrame < static_cast<int>(textures.size()))
        material->SetMainTexture(textures[static_cast<std::size_t>(currentFrame)]);
}

void AnimateSwapTextures::Update() {
    if (textures.empty() || !material || fps <= 0) return;
    currentFrameTime += engine::Time::deltaTime();
    if (currentFrameTime < 1.0f / static_cast<float>(fps)) return;
    AdvanceFrame();
    material->SetTexture(textureName, textures[static_cast<std::size_t>(currentFrame)]);
    // Time beyond the interval is dropped and one update moves one texture at most: at 10 fps, an
    // update of 0.25 s advances by one, not two.
    currentFrameTime = 0;
}

void AnimateSwapTextures::AdvanceFrame() {
    if (textures.empty()) return;
    currentFrame = (currentFrame + 1) % static_cast<int>(textures.size());
}

void AnimateTextureOffset::Awake() {
    material_ = SharedMaterialOf(*this);
}

void AnimateTextureOffset::Update() {
    if (!material_) return;
    material_->SetMainTextureOffset(material_->mainTextureOffset() +
                                    speed * engine::Time::deltaTime());
}
