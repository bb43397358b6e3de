#pragma once
// What an SVG's text holds, counted cheaply before the text goes to the rasteriser. Its time
// grows with the shapes times the pixels they cover, with the points times the rows they cross,
// and much faster than that with the points of one stroked path; a dash multiplies a stroke by
// its length over the dash. A picture past the limits (far above the shipped art's figures) is
// refused or rasterised smaller, so that no one picture holds start-up for long.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct SvgFigures {
    // Refused past these. A stroked path's time grows as the square of its points and more, so
    // the squares of the elements' numbers are summed.
    static constexpr std::size_t kMostBytes = 512 * 1024;
    static constexpr std::size_t kMostNumbers = 60000;
    static constexpr std::size_t kMostNumbersInOneElement = 4000;
    static constexpr double kMostSquaredNumbers = 2e7;
    // Rasterised smaller past these (each a second or two of the rasteriser at worst).
    static constexpr double kMostShapePixels = 5e8;   // shapes times pixels
    static constexpr double kMostNumberRows = 1.5e7;  // numbers times rows

    std::size_t bytes = 0;
    std::size_t shapes = 0;            // path, rect, circle, ellipse, line, polyline, polygon
    std::size_t numbers = 0;           // runs of digits, in the whole text
    std::size_t mostInOneElement = 0;  // the same in the busiest element
    double squaredNumbers = 0;         // each element's, squared, summed
    bool dashed = false;               // some stroke is dashed
    // The root element's width and height, else its view box's; none when neither reads.
    std::optional<Vector2> size;

    static SvgFigures Of(std::string_view text);

    // Which limit the picture passes, said for a log line, or empty when it passes none.
    std::string Refusal() const;
    // The largest scale, up to 1, at which a width x height raster stays inside the limits.
    double MostScale(int width, int height) const;
};

// An SVG file's text and figures, read on the calling thread. A file past the bytes a picture
// may be is not read (its figures hold its size alone); one that cannot be read says why.
struct SvgFile {
    std::string text;
    SvgFigures figures;
    std::string unreadable;

    static SvgFile Read(const std::filesystem::path& path);
    // Whether a resource path names an SVG (by its extension, in any case).
    static bool Named(std::string_view path);
};

}  // namespace engine
