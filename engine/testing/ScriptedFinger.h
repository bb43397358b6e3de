#pragma once
// A finger a test moves over the screen, one frame per step, through the same input queue as
// the window's events: taps on points or on UI objects, swipes along a path.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/testing/TestWorld.h"

namespace engine {

class ScriptedFinger {
  public:
    explicit ScriptedFinger(TestWorld& world, int finger = 0) : world_(world), finger_(finger) {}

    void Down(Vector2 screen);
    void Move(Vector2 screen);
    void Up();
    // Down, a frame, up, a frame.
    void Tap(Vector2 screen);
    // Down on the first point, a move a frame through the others, up on the last.
    void Swipe(const std::vector<Vector2>& path);
    // A straight swipe split into `steps` moves.
    void Swipe(Vector2 from, Vector2 to, int steps = 8);
    // Taps the middle of the object's topmost drawn UI graphic; false when it is not on screen.
    bool TapOn(const GameObject& uiObject);

    // The screen point (y up) at the middle of the object's first drawn UI graphic.
    static std::optional<Vector2> ScreenCentre(World& world, const GameObject& uiObject);

  private:
    TestWorld& world_;
    int finger_;
    Vector2 at_;
};

}  // namespace engine
