#pragma once
// Pixels read back from the screen: RGBA, 8 bits a channel, rows from the top.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at (x, y) from the top-left corner; black outside the image.
    Color32 At(int x, int y) const;
    // PNG bytes (empty when encoding fails, with a log line).
    std::vector<std::uint8_t> EncodeToPNG() const;
    bool SavePng(const std::filesystem::path& path) const;
    static std::optional<CapturedImage> LoadPng(const std::filesystem::path& path);
};

}  // namespace engine
