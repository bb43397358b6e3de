/*
 * Lays out the text for the current rectangle and emits one text quad for each run that has
 * something other than spaces. Drawing goes through the cached layout, while the preferred sizes
 * build a fresh one with changed overflow settings and leave the cache alone. Positions stay in
 * local units until the corners are mapped.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/render/FontLibrary.h"

namespace engine {
namespace {
// Decides whether the cached layout still holds. A field set in Settings() but not compared here
// would leave a stale layout after it changes.
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.fontSize == b.fontSize && a.alignment == b.alignment &&
           a.horizontalOverflow == b.horizontalOverflow &&
           a.verticalOverflow == b.verticalOverflow && a.lineSpacing == b.lineSpacing &&
           a.richText == b.richText;
}
}  // namespace

TextLayoutSettings Label::Settings() const {
    TextLayoutSettings s;
    s.fontSize = fontSize;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    return s;
}

const TextLayout& Label::layout() {
    const RectTransform* rt = rectTransform();
    const Vector2 box = rt ? rt->rect().size() : Vector2{};
    const TextLayoutSettings s = Settings();
    if (!cached_ || cachedText_ != text || !SameSettings(s, cachedSettings_) ||
        box.x != cachedBox_.x || box.y != cachedBox_.y) {
        layout_ = TextLayout::Build(text, s, box);
        cachedText_ = text;
        cachedSettings_ = s;
        cachedBox_ = box;
        cached_ = true;
    }
    return layout_;
}

float Label::preferredWidth() {
    TextLayoutSettings s = Settings();
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return TextLayout::Build(text, s, {0, 0}).width;
}

float Label::preferredHeight() {
    TextLayoutSettings s = Settings();
    s.verticalOverflow = VerticalWrapMode::Overflow;
    const RectTransform* rt = rectTransform();
    return TextLayout::Build(text, s, {rt ? rt->rect().width : 0.0f, 0}).height;
}

void Label::Populate(DrawList& out, const Affine2D& toTarget, const Color& paint,
                     const std::optional<Color>& flat) {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    const TextLayout& l = layout();
    const Rect r = rt->rect();
    // The length of the mapped y axis is the scale even when the canvas is turned: font size 14 at
    // scale 2 asks for 28 pixels, and the request never drops below 1.
    const float pixelsPerUnit = toTarget.yAxis.magnitude();
    const int px = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
    for (const TextRun& run : l.runs) {
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        // A tag sets the colour; the text's own alpha still fades it.
        Color c = run.color ? *run.color : color;
        if (run.color) c.a *= color.a;
        c = flat ? *flat : c * paint;
        // Run positions count down from the top while the rectangle counts up: a top of 50, run.y
        // 20 and line height 16 put the bottom edge at 14.
        const Rect box{r.xMin() + run.x, r.yMax() - run.y - l.lineHeight, run.width, l.lineHeight};
        Vector2 corners[4];
        MapCorners(box, toTarget, corners);
        out.AddTextQuad(run.text, px, corners, c);
    }
}

}  // namespace engine
