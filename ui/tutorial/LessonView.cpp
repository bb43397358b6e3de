/*
 * Turns what is drawn into screen rectangles and searches for free room between them. UiBounds and
 * SpriteBounds each merge the visible pieces of one object into a single rectangle, or give none
 * when nothing shows. Field gives the strip left between the HUD bars, and ClearHeight takes such
 * an area with a list of rectangles to avoid and looks for a height where a box fits. Nothing is
 * kept between calls, so a result holds only until something moves.
 */
#include "ui/tutorial/LessonView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/GameUIHandler.h"

namespace LessonView {
namespace {

// Two opposite corners are enough for an upright rectangle. Taking min and max keeps width and
// height positive even when a part is mirrored by a negative scale.
engine::Rect FromCorners(const std::array<engine::Vector3, 4>& c) {
    const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// A label draws its text inside its box by its alignment; the box is often far wider.
engine::Rect TextRect(engine::Label& label, const engine::Rect& box) {
    // Preferred sizes are in the label's local units while the box is in screen units, so the
    // ratio of the two converts them. An empty text or a flat local rectangle falls back to the
    // whole box, which also avoids a division by zero.
    const engine::Rect local = label.rectTransform()->rect();
    if (local.width <= 0 || local.height <= 0 || label.text.empty()) return box;
    const float sx = box.width / local.width, sy = box.height / local.height;
    const float w = std::min(label.preferredWidth() * sx, box.width);
    const float h = std::min(label.preferredHeight() * sy, box.height);
    // The alignment value counts row by row from the upper left, so 5 gives column 2 and row 1:
    // right, middle. With a 200 wide box and an 80 wide text, x moves by 120 * 2 / 2 = 120. The
    // row is inverted because y grows upward while rows count downward.
    const int anchor = static_cast<int>(label.alignment);
    const int column = anchor % 3, row = anchor / 3;  // left, centre, right; upper, middle, lower
    const float x = box.x + (box.width - w) * static_cast<float>(column) / 2;
    const float y = box.y + (box.height - h) * static_cast<float>(2 - row) / 2;
    return {x, y, w, h};
}

// A bar filled along one side draws only the filled part of its rectangle.
engine::Rect FilledRect(const engine::Image& image, engine::Rect box) {
    if (image.type != engine::ImageType::Filled) return box;
    const float part = std::clamp(image.fillAmount, 0.0f, 1.0f);
    // Origin 1 means that the fill starts at the right or top edge, so the box is shifted before
    // it is shrunk; the shift needs the full size. A 200 wide bar filled to 0.25 from the right
    // starts 150 further along and is 50 wide. Other fill methods keep the full box.
    if (image.fillMethod == engine::FillMethod::Horizontal) {
        if (image.fillOrigin == 1) box.x += box.width * (1 - part);
        box.width *= part;
    } else if (image.fillMethod == engine::FillMethod::Vertical) {
        if (image.fillOrigin == 1) box.y += box.height * (1 - part);
        box.height *= part;
    }
    return box;
}

// The first rectangle is taken as it is. Starting from a zero rectangle instead would stretch
// every result to the screen's corner.
void Add(std::optional<engine::Rect>& into, const engine::Rect& r) {
    into = into ? Union(*into, r) : r;
}

}  // namespace

std::optional<engine::Rect> UiBounds(const engine::Transform& part) {
    std::optional<engine::Rect> out;
    // The cast only serves the hierarchy walk; the objects are read, not changed.
    auto& root = const_cast<engine::GameObject&>(part.gameObject());
    if (!root.activeInHierarchy()) return out;
    root.ForEachInHierarchy([&](engine::GameObject& go) {
        if (!go.activeInHierarchy()) return;
        auto* g = go.GetComponent<engine::Graphic>();
        // Graphics faded below 0.02 alpha count as unseen, so an invisible panel does not widen
        // the bounds.
        if (!g || !g->enabled() || g->color.a < 0.02f || !g->rectTransform()) return;
        const engine::Rect box = FromCorners(g->rectTransform()->GetWorldCorners());
        if (box.width <= 0 || box.height <= 0) return;
        if (auto* label = dynamic_cast<engine::Label*>(g))
            Add(out, TextRect(*label, box));
        else if (const auto* image = dynamic_cast<const engine::Image*>(g))
            Add(out, FilledRect(*image, box));
        else
            Add(out, box);
    });
    return out;
}

// All four corners of a sprite are projected, so a rotated sprite gets the upright rectangle
// around it. Without a main camera there is no screen position to give, and the result is none.
std::optional<engine::Rect> SpriteBounds(const engine::GameObject& object) {
    std::optional<engine::Rect> out;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam || !object.activeInHierarchy()) return out;
    for (const engine::SpriteRenderer* sr :
         object.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!sr || !sr->enabled() || !sr->sprite() || sr->color().a < 0.02f) continue;
        const engine::Vector2 size = sr->size();
        const engine::Vector2 pivot = sr->sprite()->pivot;
        const engine::Transform& t = sr->transform();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const float u : {0.0f, 1.0f})
            for (const float v : {0.0f, 1.0f}) {
                // The pivot is the sprite's local origin: with pivot 0.5 and size 2 the corners
                // lie at -1 and 1.
                const engine::Vector3 local{(u - pivot.x) * size.x, (v - pivot.y) * size.y, 0};
                const engine::Vector3 s = cam->WorldToScreenPoint(t.TransformPoint(local));
                x0 = std::min(x0, s.x), x1 = std::max(x1, s.x);
                y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
            }
        if (x1 > x0 && y1 > y0) Add(out, {x0, y0, x1 - x0, y1 - y0});
    }
    return out;
}

// A missing or inactive bar does not narrow the strip. With a screen from 0 to 1000, a top bar
// starting at 900 and a bottom bar ending at 120, the strip runs from 120 to 900. Bars that cross
// give height 0, not a negative one.
engine::Rect Field(const GameUIHandler* hud, const engine::Rect& screen) {
    float low = screen.yMin(), high = screen.yMax();
    const auto edge = [](const engine::Ref<engine::Transform>& bar) -> std::optional<engine::Rect> {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(bar.get());
        if (!rect || !rect->gameObject().activeInHierarchy()) return std::nullopt;
        return FromCorners(rect->GetWorldCorners());
    };
    if (hud) {
        if (const auto top = edge(hud->top)) high = std::min(high, top->yMin());
        if (const auto bot = edge(hud->bot)) low = std::max(low, bot->yMax());
    }
    return {screen.x, low, screen.width, std::max(high - low, 0.0f)};
}

// The comparisons are strict, so rectangles that merely touch do not overlap. ClearHeight needs
// this, since its candidates rest exactly against an obstacle's edge.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    const float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

// The origin moves by one margin and the size grows by two, which keeps the centre in place.
engine::Rect Grow(const engine::Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Tries the box's own centre, then the spots directly above and below each obstacle, and keeps the
// nearest that fits. A box 100 high centred on 300 with an obstacle from 280 to 360 has candidates
// 300, 410 and 230; the first overlaps, and 230 wins because it is 70 away against 110. The result
// is a centre, not a lower edge.
std::optional<float> ClearHeight(const engine::Rect& box, const engine::Rect& area,
                                 const std::vector<engine::Rect>& keepOff) {
    const float half = box.height / 2;
    std::vector<float> centres{box.center().y};
    for (const engine::Rect& k : keepOff) {
        centres.push_back(k.yMax() + half);
        centres.push_back(k.yMin() - half);
    }
    const auto fits = [&](float cy) {
        if (cy - half < area.yMin() || cy + half > area.yMax()) return false;
        const engine::Rect at{box.x, cy - half, box.width, box.height};
        return std::none_of(keepOff.begin(), keepOff.end(),
                            [&](const engine::Rect& k) { return Overlap(at, k); });
    };
    std::optional<float> best;
    // The strict comparison keeps the earlier candidate on a tie, so above wins over below for the
    // same obstacle.
    for (const float cy : centres)
        if (fits(cy) && (!best || std::abs(cy - box.center().y) < std::abs(*best - box.center().y)))
            best = cy;
    return best;
}

}  // namespace LessonView
