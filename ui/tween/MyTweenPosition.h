/*
 * Holds the path and timing of a move, plus the event raised at its end.
 */
#pragma once
// Moves its object from `from` to `to` (or along waypoints) on scaled time.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UIEvent.h"

class MyTweenPosition : public engine::Behaviour {
  public:
    // Where the object was at Start or at the last Stop; Play and a Rewind that moves call Stop
    // too.
    engine::Vector3 oriPos;
    engine::Vector3 from;
    engine::Vector3 to;
    float duration = 1.0f;
    int loop = 1;
    // If not empty, Play follows these points instead of going from `from` to `to`.
    std::vector<engine::Vector3> sequances;
    bool pingPong = false;
    bool playOnAwake = false;
    bool isLocalTransform = true;
    // Scales the targets of Play, waypoints included, but not `from`.
    float multiper = 1.0f;
    engine::UIEvent<> onFinish;

    void Start() override;
    void Play();
    void Stop();
    void Rewind();

  private:
    engine::Vector3 Position() const;
    void SetPosition(const engine::Vector3& p);
};
