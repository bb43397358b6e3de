/*
 * Draws the particles of the system on the same object as sprite quads in the canvas's draw list,
 * converting each from world space to this object's local units first.
 */
#include "world/effects/UIParticle.h"

#include <cmath>

#include "engine/render/ParticleSystem.h"

namespace {

std::shared_ptr<const engine::Sprite> Dot() {
    static const std::shared_ptr<const engine::Sprite> dot = [] {
        engine::Sprite s;
        s.name = "UIParticle-Dot";
        s.pixelSize = {32, 32};
        s.placeholderShape = engine::PlaceholderShape::Circle;
        return std::make_shared<const engine::Sprite>(s);
    }();
    return dot;
}

}  // namespace

void UIParticle::Populate(engine::DrawList& out, const engine::Affine2D& toTarget,
                          const engine::Color& paint, const std::optional<engine::Color>& flat) {
    const auto* ps = GetComponent<engine::ParticleSystem>();
    if (!ps || ps->particleCount() == 0) return;
    // Particles live in world space; the canvas walk maps this object's local units.
    const engine::Vector3 scale = transform().lossyScale();
    // Turns world sizes into local ones: at scale 0.01 a particle of size 1 gets h = 50, a quad
    // 100 units wide. A scale near zero counts as 1 to avoid dividing by it.
    const float unit = std::abs(scale.x) > 1e-6f ? std::abs(scale.x) : 1.0f;
    const auto picture = sprite ? sprite : Dot();
    for (const engine::Particle& p : ps->particles()) {
        const engine::Vector3 local = transform().InverseTransformPoint(p.position);
        const float h = p.size * 0.5f / unit;
        const engine::Rect r{local.x - h, local.y - h, 2 * h, 2 * h};
        engine::Vector2 corners[4];
        engine::MapCorners(r, toTarget, corners);
        // A flat colour replaces the particle's own colour, tint and paint altogether.
        out.AddSpriteQuad(picture, corners, flat ? *flat : p.color * color * paint);
    }
}
