#pragma once
// The hairless cat: its root follows the picture its walk animation moves.
#include "engine/core/Ref.h"
#include "world/animals/CatHandler.h"

class Meo_TruiLongHandler : public SmallCatHandler {
  public:
    engine::Ref<engine::Transform> meo;

    // Called by name from the walk animation.
    virtual void CatWalk();
};
