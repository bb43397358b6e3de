#pragma once
// The pixels a window's pictures may take all together, a few times what the shipped art
// takes, so that an edited manifest cannot make the window take gigabytes. Pictures that
// would pass it are rasterised smaller: the largest first, the small ones left whole. A back
// end makes one from what its cached pictures hold, each time it makes pictures.
#include <cstddef>
#include <vector>

namespace engine {

class PictureBudget {
  public:
    // 80 MB of pixels: all the shipped art together takes some 20 MB, and a level under 8.
    static constexpr std::size_t kPixels = 20u << 20;
    // No picture is made smaller than this, budget or not.
    static constexpr std::size_t kLeastPixels = 64 * 64;

    struct Ask {
        int width = 0, height = 0;
    };

    explicit PictureBudget(std::size_t left = kPixels) : left_(left) {}
    // What is left once `held` pixels are.
    static PictureBudget Holding(std::size_t held) {
        return PictureBudget(held >= kPixels ? 0 : kPixels - held);
    }

    // Makes the asks fit what is left (each keeps its shape) and takes them from it; answers
    // the indexes of those made smaller.
    std::vector<std::size_t> Take(std::vector<Ask>& asks);
    std::size_t left() const { return left_; }

  private:
    std::size_t left_;
};

}  // namespace engine
