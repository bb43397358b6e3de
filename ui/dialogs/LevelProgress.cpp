/*
 * Pure arithmetic over level numbers and the level table, with NextLevel falling back on
 * ReplayLevel when no level follows.
 */
#include "ui/dialogs/LevelProgress.h"

#include "data/ConfigLevel.h"

namespace LevelProgress {

int ReachedAfter(int reached, int played, bool won, bool zen, const ConfigLevel& table) {
    if (!won || zen || !table.HasLevel(played + 1)) return reached;
    // With 7 played and 7 reached the answer is 8; winning 3 again with 7 reached keeps 7.
    return played + 1 > reached ? played + 1 : reached;
}

int ReplayLevel(int played, int reached, const ConfigLevel& table) {
    if (table.HasLevel(played)) return played;
    if (table.HasLevel(reached)) return reached;
    return table.Records().empty() ? 0 : table.Records().front().level;
}

int NextLevel(int played, int reached, const ConfigLevel& table) {
    if (table.HasLevel(played + 1)) return played + 1;
    return ReplayLevel(played, reached, table);
}

}  // namespace LevelProgress
