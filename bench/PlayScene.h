#pragma once
// The play scene of a shipped level, set up headless in a test world as the game loads it
// (menu first, then the level's scene), with every random draw seeded.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/testing/TestWorld.h"

class BottleHanlder;
class CatHandler;
class GamePlayManager;

namespace benchplay {

class PlayScene {
  public:
    PlayScene(int level, std::uint64_t seed);
    ~PlayScene();
    PlayScene(const PlayScene&) = delete;
    PlayScene& operator=(const PlayScene&) = delete;

    engine::TestWorld& world() { return tw_; }
    GamePlayManager& gpm() { return *gpm_; }

    // A bottle of `kind` ("bottleMeoXanh") fired from `at` the way a machine fires one.
    BottleHanlder* Launch(const std::string& kind, engine::Vector3 at, engine::Vector3 dir,
                          float power);
    // A cat let out of its bottle at `at`.
    CatHandler* Release(const std::string& cat, engine::Vector3 at);
    // A finger position in screen pixels.
    static engine::Vector3 Screen(engine::Vector3 world);

  private:
    engine::TestWorld tw_;
    GamePlayManager* gpm_ = nullptr;
};

}  // namespace benchplay
