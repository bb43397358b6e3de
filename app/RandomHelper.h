#pragma once
// Roulette-wheel selection by fitness, on the helper's own generator.
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/RandomGenerator.h"

class RandomHelper {
  public:
    RandomHelper() = delete;

    static engine::RandomGenerator& rand();

    // Each element's chance is its fitness over the sum; with all fitness 0 the first element
    // is answered. Throws std::invalid_argument for no elements or a sum that is negative or not
    // finite, where no element could ever be chosen.
    template <typename T, typename F>
    static const T& SelectRoulette(const std::vector<T>& items, F&& fitness);
};

template <typename T, typename F>
const T& RandomHelper::SelectRoulette(const std::vector<T>& items, F&& fitness) {
    if (items.empty()) throw std::invalid_argument("SelectRoulette: no elements");
    float sum = 0;
    for (const T& item : items)
        sum += fitness(item);
    if (!std::isfinite(sum) || sum < 0)
        throw std::invalid_argument("SelectRoulette: the fitness sum is unusable");
    // Single-precision sums can fall short of the threshold; then it draws again. A fitness that
    // changes between calls could do so for ever, so the last element ends a long run.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const float threshold = sum * static_cast<float>(rand().NextDouble());
        float running = 0;
        for (const T& item : items) {
            running += fitness(item);
            if (threshold <= running) return item;
        }
    }
    return items.back();
}
