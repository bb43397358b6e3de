/*
 * Builds the quads or triangles of a picture for the draw list. Populate settles the colour and
 * the rectangle, then picks one path from the type and fill settings: a part of the rectangle, a
 * fan, nine pieces or one plain quad. Each path works out positions in local units and maps them
 * to the target. A partial fill cuts the texture at the same fractions as the rectangle, so it
 * uncovers the picture rather than squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {
DrawKind KindFor(const std::shared_ptr<const Sprite>& s) {
    return s ? DrawKind::Sprite : DrawKind::Solid;
}
}  // namespace

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    const Canvas* c = canvas();
    const float ref = c ? c->referencePixelsPerUnit : 100.0f;
    // Sprite pixels per canvas unit: 50 pixels per unit against a reference of 100 gives 0.5, so a
    // sprite 200 pixels wide becomes 400 units wide.
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit / ref : 1.0f;
    // With both anchors at one point the size delta is the size itself, not an addition to the
    // parent's span.
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->SetSizeDelta(sprite->pixelSize / ppu);
}

Rect Image::DrawRect() const {
    const Rect r = rectTransform()->rect();
    if (!preserveAspect || !sprite || sprite->pixelSize.x <= 0 || sprite->pixelSize.y <= 0)
        return r;
    const float aspect = sprite->pixelSize.x / sprite->pixelSize.y;
    // A rectangle wider than the sprite keeps its height and is centred across: 200 by 100 with a
    // square sprite gives 100 by 100, moved in by 50. The floor on the height avoids dividing by
    // zero.
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::Populate(DrawList& out, const Affine2D& toTarget, const Color& paint,
                     const std::optional<Color>& flat) {
    if (!rectTransform()) return;
    const Color c = flat ? *flat : color * paint;
    const Rect r = DrawRect();
    if (type == ImageType::Filled) {
        const float amount = Mathf::Clamp01(fillAmount);
        if (amount <= 0.0f) return;
        if (fillMethod == FillMethod::Radial360) {
            if (amount < 1.0f) {
                PopulateRadial(out, r, toTarget, c);
                return;
            }
        } else {
            PopulateLinear(out, r, toTarget, c);
            return;
        }
    }
    const Vector4& b = sprite ? sprite->border : Vector4{};
    if (type == ImageType::Sliced && (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0)) {
        PopulateSliced(out, r, toTarget, c);
        return;
    }
    Vector2 corners[4];
    MapCorners(r, toTarget, corners);
    if (sprite)
        out.AddSpriteQuad(sprite, corners, c);
    else
        out.AddSolidQuad(corners, c);
}

void Image::PopulateLinear(DrawList& out, const Rect& r, const Affine2D& m, const Color& c) {
    const float a = Mathf::Clamp01(fillAmount);
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1;  // the filled part, normalised, y up
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == 1)
            x0 = 1 - a;
        else
            x1 = a;
    } else {
        if (fillOrigin == 1)
            y0 = 1 - a;
        else
            y1 = a;
    }
    // Filling 0.25 horizontally from origin 1 gives x0 = 0.75 and x1 = 1, the right-hand quarter.
    const Rect part{r.x + x0 * r.width, r.y + y0 * r.height, (x1 - x0) * r.width,
                    (y1 - y0) * r.height};
    Vector2 corners[4];
    MapCorners(part, m, corners);
    // Texture v runs down from the top.
    const Vector2 uv[4] = {{x0, 1 - y0}, {x0, 1 - y1}, {x1, 1 - y1}, {x1, 1 - y0}};
    DrawCommand& cmd = out.AddQuad(KindFor(sprite), corners, uv, c);
    cmd.sprite = sprite;
}

void Image::PopulateSliced(DrawList& out, const Rect& r, const Affine2D& m, const Color& c) {
    // Three columns and three rows: the border in canvas units (the sprite's pixels at the
    // canvas's pixels per unit), shrunk evenly when the rectangle is smaller than both edges.
    const Canvas* cv = canvas();
    const float ref = cv ? cv->referencePixelsPerUnit : 100.0f;
    const float toUnits = sprite->pixelsPerUnit > 0 ? ref / sprite->pixelsPerUnit : 1.0f;
    const Vector4& b = sprite->border;
    float left = b.x * toUnits, right = b.z * toUnits, bottom = b.y * toUnits, top = b.w * toUnits;
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5. The middle column is then
    // empty and the loop skips it.
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    const Vector2 px = sprite->pixelSize;
    // Taken from the unshrunk border, so a squeezed edge still shows its whole strip of the
    // texture.
    const float us[4] = {0, px.x > 0 ? b.x / px.x : 0, px.x > 0 ? 1 - b.z / px.x : 1, 1};
    // Texture v runs down from the top.
    const float vs[4] = {1, px.y > 0 ? 1 - b.y / px.y : 1, px.y > 0 ? b.w / px.y : 0, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            const Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            Vector2 corners[4];
            MapCorners(part, m, corners);
            const Vector2 uv[4] = {{us[col], vs[row]},
                                   {us[col], vs[row + 1]},
                                   {us[col + 1], vs[row + 1]},
                                   {us[col + 1], vs[row]}};
            out.AddQuad(DrawKind::Sprite, corners, uv, c).sprite = sprite;
        }
    }
}

void Image::PopulateRadial(DrawList& out, const Rect& r, const Affine2D& m, const Color& c) {
    // A fan from the centre, sweeping from the origin side. The angle is measured on the
    // rectangle squashed to a square, so the filled share of the area is `fillAmount`.
    static constexpr float kStartAngle[4] = {180.0f, 90.0f, 0.0f, 270.0f};  // from +y, clockwise
    const float sweep = Mathf::Clamp01(fillAmount) * 360.0f;
    const float start = kStartAngle[std::clamp(fillOrigin, 0, 3)];
    const float dir = fillClockwise ? 1.0f : -1.0f;
    const Vector2 centre = r.center();
    auto boundary = [&](float angle) {
        const float rad = angle * Mathf::Deg2Rad;
        const float dx = std::sin(rad), dy = std::cos(rad);
        // Stretches the direction until its larger part is 1, which puts the point on the edge of
        // the square: at 45 degrees both parts are about 0.707, t is about 1.414 and the point is
        // a corner.
        const float t = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
        return Vector2{centre.x + dx * t * r.width * 0.5f, centre.y + dy * t * r.height * 0.5f};
    };
    std::vector<float> steps;
    for (float s = 0; s < sweep; s += 360.0f / 64.0f)
        steps.push_back(s);
    // The loop stops short of the sweep, so its exact end is added here. A quarter fill gives 16
    // steps from 0 to 84.375 degrees, then 90.
    steps.push_back(sweep);
    // The corners, so that the fan follows the rectangle exactly.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Turns a corner's angle into the distance swept from the start in the chosen direction;
        // corners outside the sweep are left out. One that matches a step already present only
        // adds a triangle without area.
        const float s = Mathf::Repeat(dir * (corner - start), 360.0f);
        if (s > 0 && s < sweep) steps.push_back(s);
    }
    // The corners were appended last, and the fan joins neighbouring steps, so they must be in
    // order.
    std::sort(steps.begin(), steps.end());
    const Color32 c32 = ToColor32(c);
    auto vertex = [&](Vector2 p) {
        const Vector2 uv{r.width > 0 ? (p.x - r.x) / r.width : 0,
                         r.height > 0 ? 1 - (p.y - r.y) / r.height : 0};
        return DrawVertex{m.Apply(p), uv, c32};
    };
    std::vector<DrawVertex> v;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        v.push_back(vertex(centre));
        v.push_back(vertex(boundary(start + dir * steps[i - 1])));
        v.push_back(vertex(boundary(start + dir * steps[i])));
    }
    DrawCommand& cmd = out.AddTriangles(KindFor(sprite), v);
    cmd.sprite = sprite;
}

}  // namespace engine
