/*
 * Breaks a text into lines that fit a box and places them as runs of one colour each.
 * ParseRichText cuts the text into coloured spans, Split feeds their words and spaces to a
 * LineBuilder, and the builder measures them and decides where lines end. TextLayout::Build then
 * drops the lines that do not fit, aligns the rest and joins neighbouring pieces of equal colour.
 * The builder's Finish has to come last, as it closes the line still open.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/FontLibrary.h"

namespace engine {
namespace {

// A tag at `pos`: "<color=...>" or "</color>". Answers its length, 0 when it is not one.
std::size_t MatchColorTag(std::string_view s, std::size_t pos, bool& closing, Color& c) {
    static constexpr std::string_view kOpen = "<color=";
    static constexpr std::string_view kClose = "</color>";
    if (s.substr(pos, kClose.size()) == kClose) {
        closing = true;
        return kClose.size();
    }
    if (s.substr(pos, kOpen.size()) != kOpen) return 0;
    const std::size_t end = s.find('>', pos);
    // A tag with no '>' or with a colour that does not parse answers 0, and ParseRichText then
    // keeps its characters as plain text.
    if (end == std::string_view::npos) return 0;
    std::string value(s.substr(pos + kOpen.size(), end - pos - kOpen.size()));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!TryParseHtmlColor(value, c)) return 0;
    closing = false;
    // The length takes in the '>' itself: "<color=red>" at 0 has its '>' at 10 and answers 11.
    return end - pos + 1;
}

struct Piece {
    std::string text;
    std::optional<Color> color;
    float width;
    bool space;
};

// Bytes in the UTF-8 character that `lead` starts. A byte that cannot start one counts as 1, so a
// loop stepping by this length always moves on.
std::size_t CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Spaces are held back in spaces_ until the next word shows whether they fall inside a line or at
// a wrap. lineWidth_ covers what is in line_, and pendingSpace_ what is still held back. The
// settings are kept by reference and must outlive the builder.
class LineBuilder {
  public:
    LineBuilder(const TextLayoutSettings& s, float maxWidth) : s_(s), maxWidth_(maxWidth) {}

    void AddWord(const std::string& word, const std::optional<Color>& color) {
        const float w = FontLibrary::MeasureWidth(word, s_.fontSize);
        // The held-back spaces count towards the fit: in a box of 100, a line at 60 with a space
        // of 5 and a word of 40 comes to 105, so the word starts a new line.
        if (wrap() && lineWidth_ + pendingSpace_ + w > maxWidth_ && !line_.empty()) NewLine();
        if (wrap() && w > maxWidth_ && line_.empty()) {
            AddBrokenWord(word, color);
            return;
        }
        FlushSpace();
        line_.push_back(Piece{word, color, w, false});
        lineWidth_ += w;
    }
    void AddSpace(const std::string& space, const std::optional<Color>& color) {
        spaces_.push_back(Piece{space, color, FontLibrary::MeasureWidth(space, s_.fontSize), true});
        pendingSpace_ += spaces_.back().width;
    }
    void NewLine() {
        if (!explicitBreak_) {
            // Spaces where a line wraps are not drawn.
            spaces_.clear();
            pendingSpace_ = 0;
        }
        // After a wrap there is nothing left to flush. At an explicit break the spaces before it
        // join the line and count in its width, which alignment uses.
        FlushSpace();
        lines_.push_back(std::move(line_));
        widths_.push_back(lineWidth_);
        line_.clear();
        lineWidth_ = 0;
    }
    void HardBreak() {
        explicitBreak_ = true;
        NewLine();
        explicitBreak_ = false;
    }
    std::vector<std::vector<Piece>>& Finish(std::vector<float>& widths) {
        // Spaces at the very end of the text are dropped, so they do not shift a centred or
        // right-aligned last line.
        spaces_.clear();
        pendingSpace_ = 0;
        // Pushed even when empty, so an empty text still has one line. The returned reference
        // points into the builder and lasts no longer than it does.
        lines_.push_back(std::move(line_));
        widths_.push_back(lineWidth_);
        widths = widths_;
        return lines_;
    }

  private:
    bool wrap() const { return s_.horizontalOverflow == HorizontalWrapMode::Wrap; }
    void FlushSpace() {
        for (Piece& p : spaces_) {
            line_.push_back(p);
            lineWidth_ += p.width;
        }
        spaces_.clear();
        pendingSpace_ = 0;
    }
    // A word wider than the box is cut between characters.
    void AddBrokenWord(const std::string& word, const std::optional<Color>& color) {
        std::string part;
        float partWidth = 0;
        for (std::size_t i = 0; i < word.size();) {
            const std::size_t n = CharLength(static_cast<unsigned char>(word[i]));
            const std::string next = part + word.substr(i, n);
            const float w = FontLibrary::MeasureWidth(next, s_.fontSize);
            // A part that is still empty takes its character however wide it is, so every line
            // gets at least one. In a box of 25 with characters of 10, "abcde" becomes "ab", "cd"
            // and "e".
            if (w > maxWidth_ && !part.empty()) {
                line_.push_back(Piece{part, color, partWidth, false});
                lineWidth_ += partWidth;
                NewLine();
                part = word.substr(i, n);
                partWidth = FontLibrary::MeasureWidth(part, s_.fontSize);
            } else {
                part = next;
                partWidth = w;
            }
            i += n;
        }
        // The remainder stays on the open line, so the words after it can follow on the same line.
        if (!part.empty()) {
            line_.push_back(Piece{part, color, partWidth, false});
            lineWidth_ += partWidth;
        }
    }

    const TextLayoutSettings& s_;
    float maxWidth_;
    std::vector<Piece> line_;
    std::vector<Piece> spaces_;
    float lineWidth_ = 0;
    float pendingSpace_ = 0;
    bool explicitBreak_ = false;
    std::vector<std::vector<Piece>> lines_;
    std::vector<float> widths_;
};

bool SameColor(const std::optional<Color>& a, const std::optional<Color>& b) {
    // Two missing colours are equal; `!a` comes first so that an empty optional is not read.
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

// At most one of `word` and `space` holds text at a time, because starting either flushes the
// other. Both are flushed at the end of a span, so each piece has a single colour.
void Split(const std::vector<TextSpan>& spans, LineBuilder& lb) {
    for (const TextSpan& span : spans) {
        std::string word, space;
        auto flushWord = [&] {
            if (!word.empty()) lb.AddWord(word, span.color);
            word.clear();
        };
        auto flushSpace = [&] {
            if (!space.empty()) lb.AddSpace(space, span.color);
            space.clear();
        };
        for (char ch : span.text) {
            if (ch == '\n') {
                flushWord();
                flushSpace();
                lb.HardBreak();
            } else if (ch == ' ' || ch == '\t') {
                flushWord();
                // A tab is laid out as one space.
                space += ' ';
            } else {
                flushSpace();
                word += ch;
            }
        }
        flushWord();
        flushSpace();
    }
}

float AlignX(TextAnchor a, float box, float line) {
    // The anchors run row by row, three to a row, so the remainder is the column and the quotient
    // in AlignY the row: LowerCenter is 7, giving column 1 and row 2.
    switch (static_cast<int>(a) % 3) {
        case 1:
            // A line wider than the box gets a negative offset and sticks out equally on both
            // sides.
            return (box - line) * 0.5f;
        case 2:
            return box - line;
        default:
            return 0.0f;
    }
}

float AlignY(TextAnchor a, float box, float total) {
    switch (static_cast<int>(a) / 3) {
        case 1:
            return (box - total) * 0.5f;
        case 2:
            return box - total;
        default:
            return 0.0f;
    }
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view s) {
    std::vector<TextSpan> spans;
    std::vector<Color> stack;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        std::optional<Color> c;
        // Text takes the innermost open colour, or none outside every tag.
        if (!stack.empty()) c = stack.back();
        spans.push_back(TextSpan{std::move(current), c});
        current.clear();
    };
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '<') {
            bool closing = false;
            Color c;
            if (const std::size_t n = MatchColorTag(s, i, closing, c); n > 0) {
                // A closing tag with no colour open is kept as text, which also keeps pop_back off
                // an empty stack.
                if (!closing || !stack.empty()) {
                    // The text so far is flushed before the stack changes, so that it keeps the
                    // colour it was written under.
                    flush();
                    if (closing)
                        stack.pop_back();
                    else
                        stack.push_back(c);
                    i += n;
                    continue;
                }
            }
        }
        current += s[i++];
    }
    flush();
    return spans;
}

TextLayout TextLayout::Build(std::string_view text, const TextLayoutSettings& s, Vector2 box) {
    TextLayout out;
    out.lineHeight = FontLibrary::LineHeight(s.fontSize);
    const std::vector<TextSpan> spans =
        s.richText ? ParseRichText(text) : std::vector<TextSpan>{TextSpan{std::string(text), {}}};
    LineBuilder lb(s, box.x);
    Split(spans, lb);
    std::vector<float> widths;
    std::vector<std::vector<Piece>>& lines = lb.Finish(widths);

    const float pitch = out.lineHeight * s.lineSpacing;
    out.lineCount = static_cast<int>(lines.size());
    // The last line adds its full height and the others one pitch each. There is at least one
    // line, so the factor is never negative.
    out.height = out.lineHeight + pitch * static_cast<float>(out.lineCount - 1);
    int shown = out.lineCount;
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        shown = 0;
        // Counts the whole lines that fit: with height and pitch 20 in a box of 50, two end at 40
        // and a third would end at 60, so two are shown. The 0.01 absorbs float rounding when the
        // lines fill the box exactly.
        while (shown < out.lineCount && pitch * shown + out.lineHeight <= box.y + 0.01f)
            ++shown;
    }
    const float shownHeight =
        shown > 0 ? out.lineHeight + pitch * static_cast<float>(shown - 1) : 0.0f;
    // Aligned by the lines shown, while out.height and out.width still measure all of them, cut
    // ones included.
    const float top = AlignY(s.alignment, box.y, shownHeight);
    for (int li = 0; li < out.lineCount; ++li)
        out.width = std::max(out.width, widths[li]);
    for (int li = 0; li < shown; ++li) {
        float x = AlignX(s.alignment, box.x, widths[li]);
        const float y = top + pitch * static_cast<float>(li);
        TextRun run;
        auto emit = [&] {
            if (run.text.empty()) return;
            // Measured again as one string, and x moves on by that width, so the next run starts
            // where this one ends.
            run.width = FontLibrary::MeasureWidth(run.text, s.fontSize);
            x += run.width;
            out.runs.push_back(std::move(run));
            run = TextRun{};
        };
        for (const Piece& p : lines[li]) {
            // The finished run goes out before the new one takes its position, since emit moves x.
            if (!run.text.empty() && !SameColor(run.color, p.color)) emit();
            if (run.text.empty()) {
                run.color = p.color;
                run.x = x;
                run.y = y;
            }
            run.text += p.text;
        }
        emit();
    }
    return out;
}

}  // namespace engine
