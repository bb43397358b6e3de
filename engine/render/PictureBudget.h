#pragma once
// The pixels a window's pictures may take all together, a few times what the shipped art
// takes, so that an edited manifest cannot make the window take gigabytes. Pictures that
// would pass it are rasterised smaller: the largest first, the small ones left whole, and
// none taking more than its share, so that the pictures still to come find room. A back end
// makes one from what its cached pictures hold, each time it makes pictures.
#include <cstddef>
#include <vector>

namespace engine {

class PictureBudget {
  public:
    // 80 MB of pixels: all the shipped art together takes some 20 MB, and a level under 8.
    static constexpr std::size_t kPixels = 20u << 20;
    // No picture is made smaller than this, budget or not.
    static constexpr std::size_t kLeastPixels = 64 * 64;
    // Pictures past the budget share it with as many more still to come.
    static constexpr std::size_t kRoom = 50;

    struct Ask {
        int width = 0, height = 0;
    };

    explicit PictureBudget(std::size_t left = kPixels, std::size_t held = 0)
        : left_(left), held_(held) {}
    // What is left once `pictures` holding `pixels` are kept.
    static PictureBudget Holding(std::size_t pixels, std::size_t pictures) {
        return PictureBudget(pixels >= kPixels ? 0 : kPixels - pixels, pictures);
    }

    // Makes the asks fit what is left (each keeps its shape) and takes them from it; answers
    // the indexes of those made smaller.
    std::vector<std::size_t> Take(std::vector<Ask>& asks);
    std::size_t left() const { return left_; }

  private:
    std::size_t left_;
    std::size_t held_;  // pictures kept
};

}  // namespace engine
