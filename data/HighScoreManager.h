#pragma once
// Global and friends' top-three lists. There is no score service behind them: the rows are
// placeholders with made-up scores, not to be shown as real ones.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ManualSingletonMono.h"
#include "engine/render/Sprite.h"

struct HighScoreInfo {
    std::string id;
    std::string name;
    int score = 0;
};

class HighScoreManager : public ManualSingletonMono<HighScoreManager> {
  public:
    std::map<int, std::vector<HighScoreInfo>> globalData;
    std::map<int, std::vector<HighScoreInfo>> friendData;
    std::map<std::string, std::shared_ptr<const engine::Sprite>> textureData;

    // "Top1" in [80000, 100000), "Top2" in [50000, 80000), "Top3" in [10000, 50000), drawn
    // anew each call from the game's shared generator; the argument is not used.
    std::vector<HighScoreInfo> GetGlobal(int stage) const;
    std::vector<HighScoreInfo> GetFriend(int score) const;
};
