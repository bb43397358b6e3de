#pragma once
// Rich text and line layout for UI texts. Colour tags: <color=#rrggbb>, <color=#rrggbbaa>,
// <color=red> (named colours), nested, closed by </color>. Anything else that looks like a
// tag is shown as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"

namespace engine {

ENGINE_ENUM(HorizontalWrapMode, int, Wrap = 0, Overflow)
ENGINE_ENUM(VerticalWrapMode, int, Truncate = 0, Overflow)

struct TextSpan {
    std::string text;
    std::optional<Color> color;  // none: the text's own colour
};

std::vector<TextSpan> ParseRichText(std::string_view text);

struct TextRun {
    std::string text;
    std::optional<Color> color;
    // From the rectangle's top-left corner, y down, in text units.
    float x = 0;
    float y = 0;
    float width = 0;
};

struct TextLayoutSettings {
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool richText = true;
};

struct TextLayout {
    std::vector<TextRun> runs;
    float lineHeight = 0;
    int lineCount = 0;
    float width = 0;   // the widest line
    float height = 0;  // of all lines, before truncation

    // Lays the text out in a box of the given size.
    static TextLayout Build(std::string_view text, const TextLayoutSettings& s, Vector2 box);
};

}  // namespace engine
