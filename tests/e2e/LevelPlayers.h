#pragma once
// Players that take a shipped level from the level grid to its result, as one who has had
// every lesson: a blind sweeper, an aiming slicer and one who does nothing. Each plays through
// the real input path, with no help (no lives or time given back, the shipped tables).
#include <cstdint>
#include <string>

enum class LevelPlayer { Idle, Sweeper, Slicer };

std::string PlayerName(LevelPlayer player);

struct LevelOutcome {
    int level = 0;
    int score = 0;
    int target = 0;
    int missionsLeft = 0;    // bottles the level's missions still asked for at the end
    bool ended = false;      // the result dialog showed
    bool won = false;        // as the result dialog says
    bool bombLost = false;   // a bomb ended it
    double seconds = 0;      // of play, from its start to its end
    double firstBomb = -1;   // seconds into play when a bomb first flew; -1: none did
    double firstSlice = -1;  // seconds into play when the player first could slice
};

// Boots a fresh game seeded with `seed`, presses the level on the grid and plays it out; with
// `replay`, then presses the result's Replay and answers how the second game went.
LevelOutcome PlayShippedLevel(int level, std::uint64_t seed, LevelPlayer player,
                              bool replay = false);
