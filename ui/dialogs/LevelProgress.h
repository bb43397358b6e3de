#pragma once
// What the end of a level does to the player's progress, and which level the result
// dialog's Replay and Next start. Every level these answer is one the table holds.
class ConfigLevel;

namespace LevelProgress {

// The reached level after a level ends: a won level moves it on to played + 1 when the
// table holds that level and it is above the reached one. A loss, a Zen game (its level is
// drawn at random) and the last level of the table leave it; it never goes down.
int ReachedAfter(int reached, int played, bool won, bool zen, const ConfigLevel& table);

// Replay: the level just played; when the table does not hold it, the reached level, and
// failing that the table's first level. 0 for an empty table.
int ReplayLevel(int played, int reached, const ConfigLevel& table);

// Next: the level after the one just played; at the end of the table, the last level again.
int NextLevel(int played, int reached, const ConfigLevel& table);

}  // namespace LevelProgress
