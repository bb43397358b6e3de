#pragma once
// A boss's back-and-forth walk: the crossing motion facing the other way.
#include "world/animals/DoubleCrossMotion.h"

class BossMotion : public DoubleCrossMotion {
  public:
    void RotateToMove(eMoveDirect direct) override;
};
