#pragma once
#include "engine/core/Behaviour.h"

// A scene component with no behaviour of its own.
class FacebookMail : public engine::Behaviour {
  public:
    void Start() override {}
    void Update() override {}
};
