#pragma once
// The lucky-or-not cat: it throws the good and the bad form of the scaling effect in turn.
#include "engine/time/Routine.h"
#include "world/animals/CatHandler.h"

class Meo_HenXuiHandler : public SmallCatHandler {
  public:
    inline static bool isHen = true;  // the next throw is the useful one
    int timeLifeEffect = 5;

    // Called by name from the cat's animation.
    void RandomLucky();
    void EndRed();
    void EndBlack();

  private:
    engine::Routine DespawnSoon();
};
