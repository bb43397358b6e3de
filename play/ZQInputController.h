#pragma once
// Routes the finger gestures to the player controllers: the finger goes down on the touch
// surface (layer 9); moves are points on that surface.
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/Collider.h"

class ZQPlayerController;

class ZQInputController : public engine::Behaviour {
  public:
    static constexpr int kTouchLayer = 9;

    std::map<int, engine::Ref<ZQPlayerController>> mapFingerToPlayers;
    std::vector<engine::Ref<ZQPlayerController>> playerControllers;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnFingerDown(const engine::FingerDownEvent& e);
    void OnFingerUp(const engine::FingerUpEvent& e);
    void OnFingerMotion(const engine::FingerMotionEvent& e);
    void OnDoubleTap(const engine::TapGesture& e) {}

  private:
    ZQPlayerController* ControllerFor(int finger) const;
    engine::Ref<engine::Collider> _collider;
    engine::EventToken downToken = 0, upToken = 0, motionToken = 0, doubleTapToken = 0;
};
