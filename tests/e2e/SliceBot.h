#pragma once
// A player for road tests: looks at the bottles in flight and swipes through the harmless
// ones in one stroke, waiting for three (a combo) unless one is falling out of reach, and
// keeping the stroke clear of bombs and other harmful bottles. It can also slice a bomb on purpose.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/testing/ScriptedFinger.h"
#include "engine/testing/TestWorld.h"

class SliceBot {
  public:
    SliceBot(engine::TestWorld& world, engine::ScriptedFinger& finger)
        : world_(world), finger_(finger) {}

    // One look and, when something is worth it, one stroke; otherwise a frame passes.
    // Answers how many bottles the stroke aimed at.
    int Play();
    // Swipes across the first bomb in reach; false when none is.
    bool SliceBomb();

  private:
    struct Seen {
        engine::Vector2 screen;    // where it is now, pixels from the bottom left
        engine::Vector2 perFrame;  // its on-screen motion per frame
        bool harmful = false;
        bool bomb = false;
    };
    std::vector<Seen> Look() const;

    engine::TestWorld& world_;
    engine::ScriptedFinger& finger_;
};
