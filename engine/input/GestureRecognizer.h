#pragma once
// Finger gestures on top of the pointers: finger down and up, finger motion (started, updated,
// ended), tap and double tap, drag (with the object picked under the finger) and swipe with an
// eight-way direction. Handlers subscribe to the events; each finger is followed on its own.
#include <array>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class InputSystem;

ENGINE_ENUM(FingerMotionPhase, int, None = 0, Started, Updated, Ended)
ENGINE_ENUM(ContinuousGesturePhase, int, None = 0, Started, Updated, Ended)
ENGINE_ENUM(SwipeDirection, int, None = 0, Right, Left, Up, Down, UpperLeft, UpperRight, LowerLeft,
            LowerRight)

struct FingerDownEvent {
    int fingerIndex = 0;
    Vector2 position;
};

struct FingerUpEvent {
    int fingerIndex = 0;
    Vector2 position;
    float timeHeldDown = 0;  // seconds, real time
};

struct FingerMotionEvent {
    int fingerIndex = 0;
    FingerMotionPhase phase = FingerMotionPhase::None;
    Vector2 position;
};

struct GestureFinger {
    int index = 0;
    Vector2 position;
};

struct TapGesture {
    int fingerIndex = 0;
    Vector2 position;
    int taps = 1;
};

struct DragGesture {
    ContinuousGesturePhase phase = ContinuousGesturePhase::None;
    std::vector<GestureFinger> fingers;
    Vector2 startPosition;
    Vector2 position;
    Vector2 deltaMove;  // since the previous drag event
    Vector2 totalMove;  // since the drag started
    // The object under the finger where it went down (none when nothing was there).
    Ref<GameObject> selection;
};

struct SwipeGesture {
    int fingerIndex = 0;
    SwipeDirection direction = SwipeDirection::None;
    Vector2 startPosition;
    Vector2 position;
    Vector2 move;
    float velocity = 0;  // pixels per second (0 when down and up came in one frame)
};

class GestureRecognizer {
  public:
    static constexpr int kMaxFingers = 10;

    // The current world's recogniser.
    static GestureRecognizer& Current();
    // The eight-way direction of a vector (45 degree sectors); none for the zero vector.
    static SwipeDirection GetSwipeDirection(Vector2 direction);

    Event<const FingerDownEvent&> fingerDown;
    Event<const FingerUpEvent&> fingerUp;
    Event<const FingerMotionEvent&> fingerMotion;
    Event<const TapGesture&> tap;
    Event<const TapGesture&> doubleTap;
    Event<const DragGesture&> drag;
    Event<const SwipeGesture&> swipe;

    // Thresholds, in screen pixels and real seconds.
    float moveThreshold = 5;  // a finger that moves further is no longer tapping
    float tapMaxDuration = 0.5f;
    float doubleTapMaxInterval = 0.3f;
    float doubleTapMaxDistance = 50;
    float swipeMinDistance = 30;
    float swipeMaxDuration = 1.0f;

  private:
    friend class InputSystem;
    explicit GestureRecognizer(InputSystem& input) : input_(input) {}
    void FingerDown(int index, Vector2 position, double now);
    void FingerMove(int index, Vector2 position);
    void FingerUp(int index, Vector2 position, double now);
    void Tapped(int index, Vector2 position, double now);

    struct Finger {
        bool down = false;
        bool moving = false;
        bool dragging = false;
        bool leftTapZone = false;
        Vector2 start, position, lastDrag;
        double downTime = 0;
        Ref<GameObject> selection;
    };
    InputSystem& input_;
    std::array<Finger, kMaxFingers> fingers_{};
    bool hasLastTap_ = false;
    Vector2 lastTapPosition_;
    double lastTapTime_ = 0;
};

}  // namespace engine
