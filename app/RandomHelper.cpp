/*
 * Holds the helper's one generator, built on first use.
 */
#include "app/RandomHelper.h"

engine::RandomGenerator& RandomHelper::rand() {
    static engine::RandomGenerator generator;
    return generator;
}
