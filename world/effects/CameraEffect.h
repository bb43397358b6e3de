#pragma once
// Shakes the main camera by playing the camera's position tween, `animator`, a tween on a
// shake layer above the camera whose targets are offsets from its rest at local zero. A shake
// that starts while another runs plays on one more layer of its own, so overlapping shakes
// add up, within kMaxOffset of the rest on each axis, and every layer comes back exactly to
// its rest when its sequence ends.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

class MyTweenPosition;

class CameraEffect : public engine::Behaviour {
  public:
    engine::Ref<MyTweenPosition> animator;  // set in the scene; without it nothing shakes

    // The tween's targets times `power`, each move lasting `timeShake` seconds (scaled time).
    void Shake(float power, float timeShake);
    // Strength 1 at the tween's own move time.
    void BoomEffect();
    engine::Routine WaitBoomEffect();
    bool isShaking() const;

    void LateUpdate() override;
    void OnDisable() override;

    static constexpr int kMaxLayers = 8;  // overlaps beyond this restart the oldest layer
    // The furthest the shakes together take the camera from its rest, on each axis: the play
    // field's backgrounds reach past the view by more, and the launch machines just beyond the
    // field stay out of sight.
    static constexpr float kMaxOffset = 0.25f;

  private:
    struct Layer {
        engine::Ref<MyTweenPosition> tween;
        engine::Vector3 rest;
    };
    void Replay();
    void PlayOn(MyTweenPosition& layer);
    MyTweenPosition* IdleLayer();
    MyTweenPosition* AddLayer();
    MyTweenPosition* OldestLayer();
    // Moves the camera against the part of the layers' summed offset beyond kMaxOffset.
    void BoundOffset();

    // The extra layers, made for overlaps and kept for later ones, outermost first.
    std::vector<engine::Ref<MyTweenPosition>> extra_;
    std::vector<Layer> started_;  // busy layers, in the order they began
    engine::Vector3 correction_;  // what BoundOffset adds to the camera's local position
    engine::Vector3 cameraRest_;  // the camera's local position while no correction is made
};
