#pragma once
// Holds a scene's templates out of sight: its object hides itself when the scene starts, so
// the templates are there to copy but never drawn or pressed.
#include "engine/core/Behaviour.h"

class UIPrefabContainer : public engine::Behaviour {
  public:
    void Start() override { gameObject().SetActive(false); }
};
