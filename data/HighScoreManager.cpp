/*
 * Builds both score lists with one helper, so each call returns new random rows and advances the
 * shared generator by three draws.
 */
#include "data/HighScoreManager.h"

#include "app/Utils.h"

namespace {

std::vector<HighScoreInfo> PlaceholderRows() {
    std::vector<HighScoreInfo> rows;
    // The upper bound is exclusive, so the ranges do not overlap and the scores strictly descend.
    rows.push_back({"", "Top1", Utils::rand().Next(80000, 100000)});
    rows.push_back({"", "Top2", Utils::rand().Next(50000, 80000)});
    rows.push_back({"", "Top3", Utils::rand().Next(10000, 50000)});
    return rows;
}

}  // namespace

std::vector<HighScoreInfo> HighScoreManager::GetGlobal(int) const {
    return PlaceholderRows();
}

std::vector<HighScoreInfo> HighScoreManager::GetFriend(int) const {
    return PlaceholderRows();
}
