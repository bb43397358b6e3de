#pragma once
// A rectangle of the world centred on its object, measured in screen pixels.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CaptureAreaController : public engine::Behaviour {
  public:
    engine::Vector2 size;
    engine::Vector3 min;
    engine::Vector3 max;
    engine::Ref<engine::Transform> tranformMin;
    engine::Ref<engine::Transform> tranformMax;
    engine::Vector3 screenMin;
    engine::Vector3 screenMax;

    // Recomputed on every read.
    engine::Rect CaptureArea();
    void CalcArea();

    void Start() override { CalcArea(); }
    void OnEnable() override { CalcArea(); }
};
