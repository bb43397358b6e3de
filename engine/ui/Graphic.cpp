/*
 * Draws a graphic's shadows and then the graphic itself through one Populate call each, after
 * folding the tint and the group alpha into the paint colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Shadow.h"

namespace engine {

void MapCorners(const Rect& r, const Affine2D& m, Vector2 (&out)[4]) {
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
}

void Graphic::EngineAwake() {
    Behaviour::EngineAwake();
    if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

bool Graphic::HitTest(Vector2 p) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Rect r = rt->rect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

void Graphic::Draw(DrawList& out, const Affine2D& toTarget, float groupAlpha) {
    // `color` is left out here, because the Populate overrides multiply it in.
    const Color paint{tint_.r, tint_.g, tint_.b, tint_.a * groupAlpha};
    for (Shadow* s : GetComponents<Shadow>()) {
        if (!s->enabled()) continue;
        Affine2D shifted = toTarget;
        // Mapping the offset as a local point makes it scale and turn with the canvas; only the
        // origin moves, so the shadow keeps the graphic's size.
        shifted.origin = toTarget.Apply(s->effectDistance);
        Color c = s->effectColor;
        c.a *= groupAlpha * (s->useGraphicAlpha ? color.a * tint_.a : 1.0f);
        Populate(out, shifted, paint, c);
    }
    Populate(out, toTarget, paint, std::nullopt);
}

}  // namespace engine
