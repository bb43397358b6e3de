/*
 * Judges an SVG by scanning its characters, without parsing the XML. SvgFile::Read loads the text
 * and hands it to SvgFigures::Of, which counts shapes and numbers in one pass and then looks for
 * the size in the root element. Refusal compares those counts with the fixed limits, and MostScale
 * turns them into a scale for a raster of a given size. A file with too many bytes skips the scan,
 * and its byte count alone makes Refusal answer.
 */
#include "engine/render/SvgFigures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether the text after a '<' opens an element the rasteriser draws.
bool OpensShape(std::string_view rest) {
    static constexpr std::array<std::string_view, 7> kShapes = {
        "path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
    for (const std::string_view name : kShapes) {
        if (!rest.starts_with(name) || rest.size() == name.size()) continue;
        const char next = rest[name.size()];
        // The name has to end here: "linearGradient" starts with "line" but is no shape. A closing
        // tag has '/' before its name, so "</path>" is not counted again.
        if (IsSpace(next) || next == '/' || next == '>') return true;
    }
    return false;
}

// The attribute's value in an element's text, when it is there.
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    for (std::size_t at = element.find(name); at != std::string_view::npos;
         at = element.find(name, at + 1)) {
        // White space must come before the name, or "width" would be found inside "stroke-width".
        // A miss moves on to the next place the name occurs.
        if (at == 0 || !IsSpace(element[at - 1])) continue;
        std::size_t i = at + name.size();
        while (i < element.size() && IsSpace(element[i]))
            ++i;
        if (i >= element.size() || element[i] != '=') continue;
        ++i;
        while (i < element.size() && IsSpace(element[i]))
            ++i;
        if (i >= element.size() || (element[i] != '"' && element[i] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside it.
        const std::size_t end = element.find(element[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return element.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// The numbers a list of them starts with (spaces or commas between), up to `count`.
std::vector<double> Numbers(std::string_view text, std::size_t count) {
    std::vector<double> out;
    const char* p = text.data();
    const char* end = p + text.size();
    while (out.size() < count) {
        while (p < end && (IsSpace(*p) || *p == ','))
            ++p;
        double v = 0;
        // Parsing stops at the first character that cannot belong to the number, so "24px" gives
        // 24. Text that starts no number ends the list, which may then be shorter than `count`.
        const auto [stop, ec] = std::from_chars(p, end, v);
        if (ec != std::errc()) break;
        out.push_back(v);
        p = stop;
    }
    return out;
}

// Zero fails, which is how RootSize turns down a side that is missing or does not read.
bool Usable(double v) {
    return std::isfinite(v) && v > 0 && v < 1e9;
}

// The size the picture gives itself: its width and height, else its view box's.
std::optional<Vector2> RootSize(std::string_view text) {
    std::size_t at = text.find("<svg");
    // White space must follow, so a longer element name that starts with "svg" is passed over.
    while (at != std::string_view::npos && at + 4 < text.size() && !IsSpace(text[at + 4]))
        at = text.find("<svg", at + 4);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t close = text.find('>', at);
    const std::string_view root =
        text.substr(at, close == std::string_view::npos ? close : close - at);
    const auto side = [&](std::string_view name) -> double {
        const auto value = Attribute(root, name);
        const auto n = value ? Numbers(*value, 1) : std::vector<double>{};
        return n.empty() ? 0 : n[0];
    };
    const double w = side("width"), h = side("height");
    // Both sides must be usable: when either is not, the view box supplies the two together and
    // the other side is dropped.
    if (Usable(w) && Usable(h)) return Vector2(static_cast<float>(w), static_cast<float>(h));
    if (const auto box = Attribute(root, "viewBox")) {
        const auto n = Numbers(*box, 4);
        // A view box lists left, top, width and height, so "0 0 24 32" gives 24 x 32.
        if (n.size() == 4 && Usable(n[2]) && Usable(n[3]))
            return Vector2(static_cast<float>(n[2]), static_cast<float>(n[3]));
    }
    return std::nullopt;
}

}  // namespace

SvgFigures SvgFigures::Of(std::string_view text) {
    SvgFigures f;
    f.bytes = text.size();
    std::size_t inElement = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            // An element's numbers run from its '<' up to the next '<', so each '<' settles the
            // count of the element before it and starts a new one.
            f.mostInOneElement = std::max(f.mostInOneElement, inElement);
            f.squaredNumbers += static_cast<double>(inElement) * static_cast<double>(inElement);
            inElement = 0;
            if (OpensShape(text.substr(i + 1))) ++f.shapes;
        } else if (IsDigit(c) && (i == 0 || !IsDigit(text[i - 1]))) {
            // Counted at the first digit of a run: "120" adds one, "2.5" adds two.
            ++f.numbers;
            ++inElement;
        }
    }
    // No '<' follows the last element, so its count is settled after the loop.
    f.mostInOneElement = std::max(f.mostInOneElement, inElement);
    f.squaredNumbers += static_cast<double>(inElement) * static_cast<double>(inElement);
    f.dashed = text.find("stroke-dasharray") != std::string_view::npos;
    f.size = RootSize(text);
    return f;
}

std::string SvgFigures::Refusal() const {
    // The size is rounded up to whole KB, so 524289 bytes, one past the limit, reads as 513 KB and
    // not as 512.
    if (bytes > kMostBytes)
        return fmt::format("it is {} KB, past the {} KB a picture may be", (bytes + 1023) / 1024,
                           kMostBytes / 1024);
    if (numbers > kMostNumbers)
        return fmt::format("it holds {} numbers, past the {} a picture may hold", numbers,
                           kMostNumbers);
    if (mostInOneElement > kMostNumbersInOneElement)
        return fmt::format("one of its elements holds {} numbers, past the {} one may hold",
                           mostInOneElement, kMostNumbersInOneElement);
    if (squaredNumbers > kMostSquaredNumbers)
        return fmt::format(
            "its long elements hold too many numbers together ({:.0f} squared and summed, past "
            "{:.0f})",
            squaredNumbers, kMostSquaredNumbers);
    return {};
}

double SvgFigures::MostScale(int width, int height) const {
    double scale = 1;
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    const double rows = static_cast<double>(height);
    // Pixels shrink with the square of the scale, hence the root: 1000 shapes at 1000 x 1000 make
    // 1e9 shape pixels, twice the limit, and give about 0.71.
    if (shapes > 0 && pixels > 0)
        scale =
            std::min(scale, std::sqrt(kMostShapePixels / (static_cast<double>(shapes) * pixels)));
    // Rows shrink in step with the scale, so no root here: 30000 numbers over 1000 rows make 3e7,
    // twice the limit, and give 0.5. The smaller of the two scales wins.
    if (numbers > 0 && rows > 0)
        scale = std::min(scale, kMostNumberRows / (static_cast<double>(numbers) * rows));
    return scale;
}

SvgFile SvgFile::Read(const std::filesystem::path& path) {
    SvgFile file;
    std::error_code ec;
    // Tested before the file is opened, since opening or reading a pipe could block. A missing
    // file passes this test and fails at the open below, which supplies the reason.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        file.unreadable = "it is not a regular file";  // a folder or a pipe, which may never end
        return file;
    }
    const auto bytes = std::filesystem::file_size(path, ec);
    if (!ec && bytes > SvgFigures::kMostBytes) {
        file.figures.bytes = static_cast<std::size_t>(bytes);
        return file;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        file.unreadable = std::strerror(errno);
        return file;
    }
    std::ostringstream text;
    text << in.rdbuf();
    file.text = std::move(text).str();
    file.figures = SvgFigures::Of(file.text);
    return file;
}

bool SvgFile::Named(std::string_view path) {
    // A bare ".svg" has no name before its extension and does not count.
    if (path.size() <= 4) return false;
    const std::string_view end = path.substr(path.size() - 4);
    return std::equal(end.begin(), end.end(), ".svg", [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

}  // namespace engine
