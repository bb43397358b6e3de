#pragma once
// Draws the graphic on the same object a second time, behind it, offset and in one colour.
#include "engine/core/Behaviour.h"

namespace engine {

class Shadow : public Behaviour {
  public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
};

}  // namespace engine
