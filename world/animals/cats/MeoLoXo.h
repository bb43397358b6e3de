#pragma once
// The spring cat: pushed by forces, it bounces along and falls back after each push.
#include "world/animals/CatHandler.h"
#include "world/animals/SimpleAIMotion.h"

class MeoLoXoAiMotion : public SimpleAIMotion {
  public:
    void OnUpdate() override {}
    void Play() override;
    // Called by name from the cat's animation: one more bounce.
    void Jump();
};

class MeoLoXoHandler : public SmallCatHandler {
  public:
    void OnRunning() override;
};
