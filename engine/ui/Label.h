#pragma once
// A UI text label: rich-text colour tags, line breaks, wrapping and alignment in its rectangle.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Label : public Graphic {
  public:
    Label() { color = Color{0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool supportRichText = true;

    // The layout for the current text and rectangle (recomputed only when they change).
    const TextLayout& layout();
    // Width of the text on one line, and height of the text wrapped to the current width.
    float preferredWidth();
    float preferredHeight();

  protected:
    void Populate(DrawList& out, const Affine2D& toTarget, const Color& paint,
                  const std::optional<Color>& flat) override;

  private:
    TextLayoutSettings Settings() const;
    std::string cachedText_;
    TextLayoutSettings cachedSettings_;
    Vector2 cachedBox_{-1, -1};
    bool cached_ = false;
    TextLayout layout_;
};

}  // namespace engine
