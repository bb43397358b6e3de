#pragma once
// Text drawn in the world at its transform (floating scores and labels), with the font size,
// character size, anchor and alignment the back end lays it out by.
#include <string>

#include "engine/core/Enum.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

ENGINE_ENUM(TextAlignment, int, Left = 0, Center, Right)

class TextMesh final : public Renderer {
  public:
    TextMesh() = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }

    std::string font = "DejaVuSans";
    int fontSize = 0;  // 0: the font's own size
    float characterSize = 1.0f;
    float lineSpacing = 1.0f;
    TextAnchor textAnchor = TextAnchor::UpperLeft;  // "anchor" would hide Object::anchor()
    TextAlignment alignment = TextAlignment::Left;
    bool richText = true;

  private:
    std::string text_;
    Color color_ = Color::white();
};

}  // namespace engine
