/*
 * Tests marked-up text at three levels: ParseRichText cuts it into spans with an optional colour,
 * TextLayout::Build breaks lines and places them in a box, and a Label in a canvas ends up as one
 * draw command per coloured run. The first two are plain calls that need no world; the last builds
 * a frame through the render service. The layout checks measure widths and heights with the
 * library itself, so they do not depend on one font's metrics.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Label.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// One expected piece of text. An empty colour means that no tag applies, which is not the same as
// white: a Label then draws the piece in its own colour.
struct Span {
    std::string text;
    std::optional<Color> color;
};

TEST(RichText, ColourTagsSplitTheTextIntoColouredSpans) {
    struct Case {
        const char* text;
        std::vector<Span> want;
    };
    // Closing the inner tag of a nested pair brings back the outer colour, so z is red again. A
    // tag left open colours to the end. What is not understood, such as a lone closing tag, an
    // unknown colour or a bold tag, stays in the text as written.
    const Case cases[] = {
        {"plain", {{"plain", {}}}},
        {"a<color=#ff0000>bc</color>d", {{"a", {}}, {"bc", kRed}, {"d", {}}}},
        {"<color=red>x<color=#00ff00ff>y</color>z</color>",
         {{"x", kRed}, {"y", kGreen}, {"z", kRed}}},
        {"<color=\"#0000ff\">q</color>", {{"q", kBlue}}},
        {"<color=blue>left open", {{"left open", kBlue}}},
        {"stray </color> tag", {{"stray </color> tag", {}}}},
        {"<color=nonsense>t</color>", {{"<color=nonsense>t</color>", {}}}},
        {"<b>bold</b>", {{"<b>bold</b>", {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<TextSpan> got = ParseRichText(c.text);
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, c.want[i].text);
            // Must stop the test on a mismatch, as the lines below read both colours.
            ASSERT_EQ(got[i].color.has_value(), c.want[i].color.has_value());
            if (got[i].color) {
                EXPECT_EQ(*got[i].color, *c.want[i].color);
            }
        }
    }
}

TEST(TextLayout, LinesBreakAtNewlinesAndWrapAtSpaces) {
    TextLayoutSettings s;
    s.fontSize = 20;
    const float word = FontLibrary::MeasureWidth("word", 20);
    const float space = FontLibrary::MeasureWidth(" ", 20);
    // Two words fit a line, three do not.
    const Vector2 box{word * 2 + space * 2, 1000};
    const TextLayout l = TextLayout::Build("word word word\nword", s, box);
    // Three words need three widths and two spaces, more than the box has. The line breaks after
    // the second word and the space there is dropped, so run 0 has no trailing one.
    ASSERT_EQ(l.lineCount, 3);
    ASSERT_EQ(l.runs.size(), 3u);
    EXPECT_EQ(l.runs[0].text, "word word");
    EXPECT_EQ(l.runs[1].text, "word");
    EXPECT_EQ(l.runs[2].text, "word");
    EXPECT_FLOAT_EQ(l.runs[1].y, l.lineHeight);
    EXPECT_FLOAT_EQ(l.runs[2].y, 2 * l.lineHeight);

    // Overflow keeps one line; truncation drops the lines that do not fit.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(TextLayout::Build("word word word", s, box).lineCount, 1);
    s.horizontalOverflow = HorizontalWrapMode::Wrap;
    // A height of 1.5 lines holds one whole line; the second would end at 2.
    const TextLayout cut =
        TextLayout::Build("word word word\nword", s, {box.x, l.lineHeight * 1.5f});
    EXPECT_EQ(cut.runs.size(), 1u);

    // A word wider than the box is cut between letters.
    const TextLayout narrow = TextLayout::Build("wordword", s, {word * 1.2f, 1000});
    EXPECT_EQ(narrow.lineCount, 2);
}

TEST(TextLayout, AlignmentPlacesTheLineInTheBox) {
    TextLayoutSettings s;
    s.fontSize = 20;
    const float w = FontLibrary::MeasureWidth("Hi", 20);
    const Vector2 box{200, 100};
    struct Case {
        TextAnchor a;
        float x, y;
    };
    const float h = FontLibrary::LineHeight(20);
    // x and y are the run's top-left corner: centring takes half of the room left over, the lower
    // right all of it.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::MiddleCenter, (200 - w) / 2, (100 - h) / 2},
        {TextAnchor::LowerRight, 200 - w, 100 - h},
    };
    for (const Case& c : cases) {
        s.alignment = c.a;
        const TextLayout l = TextLayout::Build("Hi", s, box);
        ASSERT_EQ(l.runs.size(), 1u);
        EXPECT_NEAR(l.runs[0].x, c.x, 1e-3f) << EnumName(c.a);
        EXPECT_NEAR(l.runs[0].y, c.y, 1e-3f) << EnumName(c.a);
    }
}

TEST(Label, ColourTagsColourTheDrawnRuns) {
    TestWorld tw;
    Canvas& canvas = uitest::MakeCanvas();
    RectTransform& rt = uitest::MakeRect("Label", canvas.transform(), {400, 60});
    Label& t = rt.gameObject().AddComponent<Label>();
    t.fontSize = 24;
    t.color = Color{1, 1, 1, 0.5f};
    t.text = "Score <color=#ff0000>12</color> of <color=yellow>30</color>";
    DrawList frame;
    tw.world().Service<RenderService>().BuildFrame(frame);
    struct Want {
        std::string text;
        Color32 color;
    };
    // The tags set the colour; the text's alpha still fades every run.
    const std::vector<Want> want = {{"Score ", {255, 255, 255, 128}},
                                    {"12", {255, 0, 0, 128}},
                                    {" of ", {255, 255, 255, 128}},
                                    {"30", {255, 255, 0, 128}}};
    // Each change of colour begins a new command. Alpha 0.5 is expected as 128, from 127.5 rounded
    // up.
    ASSERT_EQ(frame.commands().size(), want.size());
    float lastX = -1;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const DrawCommand& c = frame.commands()[i];
        EXPECT_EQ(c.kind, DrawKind::Text);
        EXPECT_EQ(c.text, want[i].text);
        EXPECT_EQ(c.fontPixels, 24);
        const Color32 got = frame.vertices()[c.firstVertex].color;
        EXPECT_EQ(got.r, want[i].color.r) << c.text;
        EXPECT_EQ(got.g, want[i].color.g) << c.text;
        EXPECT_EQ(got.b, want[i].color.b) << c.text;
        EXPECT_EQ(got.a, want[i].color.a) << c.text;
        const float x = frame.vertices()[c.firstVertex].position.x;
        EXPECT_GT(x, lastX);  // runs follow each other along the line
        lastX = x;
    }
}

}  // namespace
