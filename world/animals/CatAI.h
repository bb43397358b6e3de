#pragma once
// A cat that wanders on its own: every 10 to 14 s (or on F5) it picks a point of the path
// finder's walkable rectangle and walks the grid path there. No field code places it; a
// scene may carry it beside an engine::GridPathFinder.
#include <vector>

#include "engine/ai/GridPathFinder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

class CatAI : public engine::Behaviour {
  public:
    float speed = 1.0f;  // units per second
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Vector3> movePath;  // the points still to walk, first one next
    bool isMoving = false;

    // World position; writing it faces the cat the way it moves first.
    engine::Vector3 Position() const;
    void SetPosition(const engine::Vector3& value);
    // true: facing left (no turn); false: half a turn about the vertical axis.
    void Flip(bool leftOrRight);
    void SetPath(const std::vector<engine::Vector3>& path);
    void MoveAround();
    void Move();

    void Start() override;
    void Update() override;

  private:
    engine::Routine RandomMove();
    // The first path finder of the scene, looked up again when the one held is gone.
    engine::GridPathFinder* PathFinder();
    engine::Vector3 RandomPoint(const engine::GridPathFinder& finder) const;

    engine::Ref<engine::GridPathFinder> pathFinder_;
};
