/*
 * Walks the world's active objects and turns their sprites, trails, particles and texts into
 * commands on a draw list. Each drawable is reduced to corners or triangles in world x and y, its
 * z dropped, then coloured and given its sorting layer and order. Sprites and texts go through
 * their transform as a 2D affine map, while trail points and particles are used as world positions
 * directly.
 */
#include "engine/render/ModelDrawing.h"

#include <cmath>
#include <typeinfo>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

constexpr int kDefaultWorldFontSize = 13;

// The transform's plane (x, y) as a 2D map from local to world.
Affine2D WorldAffine(const Transform& t) {
    // Moving the origin and the two unit points through the transform yields the whole map;
    // subtracting o leaves pure axes. An object at (5, 2) scaled by 2 gives origin (5, 2), x axis
    // (2, 0) and y axis (0, 2).
    const Vector3 o = t.TransformPoint({0, 0, 0});
    const Vector3 x = t.TransformPoint({1, 0, 0}) - o;
    const Vector3 y = t.TransformPoint({0, 1, 0}) - o;
    return Affine2D{{o.x, o.y}, {x.x, x.y}, {y.x, y.y}};
}

// The order goes round from the (xMin, yMin) corner by way of (xMin, yMax). The particle quads
// list their corners in the same order, so keep the two in step.
void Corners(const Rect& r, const Affine2D& m, Vector2 (&out)[4]) {
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
}

void Sort(DrawCommand& c, const Renderer& r) {
    c.sortingLayer = SortingLayer::GetLayerValueFromName(r.sortingLayerName());
    c.sortingOrder = r.sortingOrder();
}

Color MaterialTint(const Renderer& r) {
    const auto m = r.sharedMaterial();
    // White leaves a colour unchanged when multiplied, so a renderer without a material needs no
    // special case.
    return m ? m->color() : Color::white();
}

void DrawSprite(const SpriteRenderer& s, DrawList& out) {
    const auto& sprite = s.sprite();
    if (!sprite || !s.isVisible()) return;
    const Vector2 size = sprite->worldSize();
    // The pivot is a fraction of the size and lands on the object's origin: pivot (0.5, 0) with
    // size (2, 1) gives a rect from (-1, 0) to (1, 1).
    const Rect local{-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
    Vector2 c[4];
    Corners(local, WorldAffine(s.transform()), c);
    Sort(out.AddSpriteQuad(sprite, c, s.color() * MaterialTint(s), s.flipX, s.flipY), s);
}

void DrawTrail(const TrailRenderer& t, DrawList& out) {
    if (!t.isVisible()) return;
    std::vector<Vector3> points = t.GetPositions();
    const Vector3 head = t.transform().position();
    // The stored points may end short of the object, so its present position closes the trail,
    // unless it is already the last point.
    if (points.empty() || !(points.back() == head)) points.push_back(head);
    // Two points are the least that make a segment; the division by size - 1 and the read of
    // points[1] below rely on it.
    if (points.size() < 2) return;
    const Color tint = MaterialTint(t);
    std::vector<DrawVertex> v;
    // Gives the two border points and the colour at point i. The direction comes from the segment
    // that ends at i (the first segment for i = 0), so neighbouring segments get identical borders
    // at their shared point and leave no gap. With direction (1, 0) and width 2, left lies 1 above
    // the point and right 1 below.
    auto edge = [&](std::size_t i, Vector2& left, Vector2& right, Color32& colour) {
        // 0 at the oldest point, 1 at the head.
        const float k = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const float width = Mathf::Lerp(t.endWidth, t.startWidth, k);
        const Vector2 a = points[i == 0 ? 0 : i - 1];
        const Vector2 b = points[i == 0 ? 1 : i];
        const Vector2 dir = (b - a).normalized();
        const Vector2 n{-dir.y * width * 0.5f, dir.x * width * 0.5f};
        const Vector2 p = points[i];
        left = p + n;
        right = p - n;
        colour = ToColor32(Color::Lerp(t.endColor, t.startColor, k) * tint);
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vector2 l0, r0, l1, r1;
        Color32 c0, c1;
        edge(i - 1, l0, r0, c0);
        // Each segment is two triangles over its own 0 to 1 texture range, so a texture repeats
        // per segment instead of stretching along the trail.
        edge(i, l1, r1, c1);
        v.push_back({l0, {0, 0}, c0});
        v.push_back({r0, {0, 1}, c0});
        v.push_back({l1, {1, 0}, c1});
        v.push_back({r0, {0, 1}, c0});
        v.push_back({r1, {1, 1}, c1});
        v.push_back({l1, {1, 0}, c1});
    }
    const auto m = t.sharedMaterial();
    const auto texture = m ? m->mainTexture() : nullptr;
    DrawCommand& c = out.AddTriangles(texture ? DrawKind::Sprite : DrawKind::Solid, v);
    c.sprite = texture;
    Sort(c, t);
}

std::shared_ptr<const Sprite> DefaultParticle() {
    // Built once and shared by later calls. It is white, so a particle's own colour shows
    // unaltered.
    static const std::shared_ptr<const Sprite> dot = [] {
        Sprite s;
        s.name = "Default-Particle";
        s.pixelSize = {32, 32};
        s.placeholderShape = PlaceholderShape::Circle;
        s.placeholderColor = Color::white();
        return std::make_shared<const Sprite>(s);
    }();
    return dot;
}

void DrawParticles(const ParticleSystem& ps, DrawList& out) {
    if (!ps.gameObject().activeInHierarchy() || ps.particleCount() == 0) return;
    // The object's sprite renderer, when it has one, gives the picture and the sorting.
    const auto* sr = ps.GetComponent<SpriteRenderer>();
    const auto sprite = sr && sr->sprite() ? sr->sprite() : DefaultParticle();
    for (const Particle& p : ps.particles()) {
        // The size is the full width of the quad: size 1 reaches 0.5 to each side. The object's
        // rotation and scale are not applied here.
        const float h = p.size * 0.5f;
        const Vector2 at = p.position;
        const Vector2 c[4] = {at + Vector2{-h, -h}, at + Vector2{-h, h}, at + Vector2{h, h},
                              at + Vector2{h, -h}};
        DrawCommand& cmd = out.AddSpriteQuad(sprite, c, p.color);
        // Without a sprite renderer the command keeps the sorting it was created with.
        if (sr) Sort(cmd, *sr);
    }
}

TextAnchor Alignment(const TextMesh& t) {
    return static_cast<TextAnchor>(static_cast<int>(t.alignment));  // upper row, by alignment
}

void DrawTextMesh(World& world, const TextMesh& t, DrawList& out) {
    if (!t.isVisible() || t.text().empty()) return;
    TextLayoutSettings s;
    s.fontSize = t.fontSize > 0 ? t.fontSize : kDefaultWorldFontSize;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.lineSpacing = t.lineSpacing;
    s.richText = t.richText;
    // Laid out twice: the first pass, with overflow on, finds the text's natural size, and the
    // second aligns the lines within a box of that size.
    const TextLayout measured = TextLayout::Build(t.text(), s, {0, 0});
    s.alignment = Alignment(t);
    const TextLayout l = TextLayout::Build(t.text(), s, {measured.width, measured.height});
    // Text units to the object's plane: the anchor's point of the box at the origin, y up.
    const float unit = kWorldTextUnitsPerPixel * t.characterSize;
    // The anchor's number is read as row * 3 + column. Anchor 4 gives column 1 and row 1, so half
    // the width and half the height; anchor 8 gives the full width and height.
    const int a = static_cast<int>(t.textAnchor);
    const float ax = static_cast<float>(a % 3) * 0.5f * l.width;
    const float ay = static_cast<float>(a / 3) * 0.5f * l.height;
    const Affine2D obj = WorldAffine(t.transform());
    // Layout y grows downward, hence the negative y axis. With unit 0.1 and ax 50, text x = 50
    // lands on 0 and x = 100 on 5.
    const Affine2D toObject{{-ax * unit, ay * unit}, {unit, 0}, {0, -unit}};
    const Affine2D m = toObject.Then(obj);
    const FrameView view = world.Service<RenderService>().frameView();
    const float pixelsPerUnit = view.screenSize.y / (2.0f * view.camera.orthographicSize);
    // The y axis length is the world height of one font pixel, so this is the font size as it
    // appears on screen. A 1080-pixel screen with orthographicSize 5 has 108 pixels per unit; size
    // 13 at 0.1 units per pixel gives 140.4, rounded to 140. At least 1 is kept for tiny or
    // far-zoomed texts.
    const int px = std::max(
        1, static_cast<int>(std::lround(s.fontSize * m.yAxis.magnitude() * pixelsPerUnit)));
    for (const TextRun& run : l.runs) {
        // Skips runs that are empty or hold only spaces, which have nothing to draw.
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        Color c = run.color ? *run.color : t.color();
        // A run's own colour replaces the text's, but the text's alpha still applies, so fading
        // the text fades coloured runs too: 1 times 0.5 gives 0.5.
        if (run.color) c.a *= t.color().a;
        // Starts at the line's lower edge and goes up by a negative height, to suit the downward
        // layout y: at run.y 0 and line height 20 it goes from 20 to 0.
        const Rect box{run.x, run.y + l.lineHeight, run.width, -l.lineHeight};
        Vector2 corners[4];
        Corners(box, m, corners);
        Sort(out.AddTextQuad(run.text, px, corners, c * MaterialTint(t)), t);
    }
}

}  // namespace

void DrawRenderModel(World& world, DrawList& out) {
    // One pass over the objects; the model's drawables are final classes, so an exact type
    // check is enough (and much cheaper than a cast per component).
    for (const auto& o : world.AllObjects()) {
        if (o->isPrototype() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components()) {
            // typeid on the dereferenced component gives its dynamic type. Components of other
            // types match no branch and are passed over, so a new kind of drawable needs a branch
            // here.
            const std::type_info& type = typeid(*c);
            if (type == typeid(SpriteRenderer))
                DrawSprite(static_cast<const SpriteRenderer&>(*c), out);
            else if (type == typeid(ParticleSystem))
                DrawParticles(static_cast<const ParticleSystem&>(*c), out);
            else if (type == typeid(TrailRenderer))
                DrawTrail(static_cast<const TrailRenderer&>(*c), out);
            else if (type == typeid(TextMesh))
                DrawTextMesh(world, static_cast<const TextMesh&>(*c), out);
        }
    }
}

}  // namespace engine
