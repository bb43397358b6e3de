/*
 * Walks a cat along paths asked of the scene's path finder. A timer routine or the F5 key requests
 * a path to a random point, the answer replaces movePath, and Update uses that list up point by
 * point. Request and walk meet only in movePath, while isMoving tells the timer whether a walk is
 * still under way.
 */
#include "world/animals/CatAI.h"

#include "app/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "world/bottles/FieldRandom.h"

namespace {
// Close enough to a path point to take the next one.
constexpr float kReached = 0.15f;
}  // namespace

engine::Vector3 CatAI::Position() const {
    return transform().position();
}

void CatAI::SetPosition(const engine::Vector3& value) {
    const float x = transform().position().x;
    // A purely vertical step (or a paused frame) keeps the way the cat faces.
    if (value.x != x) Flip(value.x <= x);
    transform().SetPosition(value);
}

void CatAI::Flip(bool leftOrRight) {
    transform().SetEulerAngles(leftOrRight ? engine::Vector3{0, 0, 0} : engine::Vector3{0, 180, 0});
}

void CatAI::SetPath(const std::vector<engine::Vector3>& path) {
    movePath = path;
}

void CatAI::Start() {
    movePath.clear();
    animator = GetComponent<engine::Animator>();
    StartRoutine(RandomMove());
    // The cat begins on a random point of the finder's rectangle; with no finder it stays where
    // the scene put it.
    if (const engine::GridPathFinder* finder = PathFinder()) SetPosition(RandomPoint(*finder));
}

void CatAI::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F5)) MoveAround();
    Move();
}

engine::Routine CatAI::RandomMove() {
    for (;;) {
        co_await engine::WaitForSeconds(Utils::rand().Next(10, 15));
        // A cat still walking misses its turn and waits a freshly drawn time, so the timer does
        // not replace a path in use. F5 has no such check.
        if (!isMoving) MoveAround();
    }
}

void CatAI::MoveAround() {
    engine::Log::Warning("ABCLAJSW");
    engine::GridPathFinder* finder = PathFinder();
    if (!finder) return;
    const engine::Ref<CatAI> self(this);
    // The answer comes a frame later: the cat may be gone by then.
    finder->RequestPath(Position(), RandomPoint(*finder), [self](const auto& path) {
        if (CatAI* cat = self.get()) cat->SetPath(path);
    });
}

void CatAI::Move() {
    if (!movePath.empty()) {
        // Raised on the first step of a walk, so the animator is told once and not on every frame.
        if (!isMoving) {
            isMoving = true;
            if (animator) animator->SetBool("IsMove", true);
        }
        // At speed 1 a 0.02 s frame moves the cat 0.02 units, and the step stops at the point
        // rather than passing it.
        SetPosition(engine::Vector3::MoveTowards(Position(), movePath.front(),
                                                 speed * engine::Time::deltaTime()));
        if (engine::Vector3::Distance(Position(), movePath.front()) < kReached)
            movePath.erase(movePath.begin());
    } else if (isMoving) {
        isMoving = false;
        if (animator) animator->SetBool("IsMove", false);
    }
}

engine::GridPathFinder* CatAI::PathFinder() {
    if (!pathFinder_) pathFinder_ = gameObject().world().FindObjectOfType<engine::GridPathFinder>();
    if (!pathFinder_)
        engine::Log::Warning("CatAI: no GridPathFinder in the scene, the cat stays put");
    return pathFinder_.get();
}

engine::Vector3 CatAI::RandomPoint(const engine::GridPathFinder& finder) const {
    const float x = FieldRandom::Range(finder.minX, finder.maxX);
    const float y = FieldRandom::Range(finder.minY, finder.maxY);
    return {x, y, 0.0f};
}
