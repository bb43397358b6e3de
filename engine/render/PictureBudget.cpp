#include "engine/render/PictureBudget.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double Area(const PictureBudget::Ask& a) {
    return static_cast<double>(std::max(a.width, 0)) * static_cast<double>(std::max(a.height, 0));
}

// The most pixels any one ask may keep so that all fit in `left`: the small ones whole, the
// rest alike.
double Cap(const std::vector<PictureBudget::Ask>& asks, double left) {
    std::vector<double> areas;
    for (const PictureBudget::Ask& a : asks)
        areas.push_back(Area(a));
    std::sort(areas.begin(), areas.end());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const double rest = static_cast<double>(areas.size() - i);
        if (areas[i] * rest > left) return left / rest;
        left -= areas[i];
    }
    return areas.empty() ? 0 : areas.back();
}

}  // namespace

std::vector<std::size_t> PictureBudget::Take(std::vector<Ask>& asks) {
    double asked = 0;
    for (const Ask& a : asks)
        asked += Area(a);
    const double left = static_cast<double>(left_);
    if (asked <= left) {
        left_ -= static_cast<std::size_t>(asked);
        held_ += asks.size();
        return {};
    }
    // Past the budget: these share no more than their part of it, beside the pictures kept
    // and those still to come.
    const double n = static_cast<double>(asks.size());
    const double share =
        static_cast<double>(kPixels) * n / (static_cast<double>(held_) + n + kRoom);
    const double cap =
        std::max(Cap(asks, std::min(left, share)), static_cast<double>(kLeastPixels));
    std::vector<std::size_t> shrunk;
    double taken = 0;
    for (std::size_t i = 0; i < asks.size(); ++i) {
        Ask& a = asks[i];
        const double area = Area(a);
        if (area > cap) {
            const double k = std::sqrt(cap / area);
            a.width = std::max(1, static_cast<int>(a.width * k));
            a.height = std::max(1, static_cast<int>(a.height * k));
            shrunk.push_back(i);
        }
        taken += Area(a);
    }
    left_ = taken >= left ? 0 : left_ - static_cast<std::size_t>(taken);
    held_ += asks.size();
    return shrunk;
}

}  // namespace engine
