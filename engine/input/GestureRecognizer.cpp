/*
 * Turns the down, move and up reports of each finger into gesture events. FingerDown resets the
 * finger's slot, FingerMove reports motion and starts a drag once the finger leaves the tap zone,
 * and FingerUp ends both and then decides on tap and swipe. Handlers run synchronously inside
 * these calls. Fingers are tracked separately, but the last tap is shared, so taps by two
 * different fingers can form a double tap.
 */
#include "engine/input/GestureRecognizer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"

namespace engine {

GestureRecognizer& GestureRecognizer::Current() {
    return InputSystem::Current().gestures();
}

SwipeDirection GestureRecognizer::GetSwipeDirection(Vector2 d) {
    if (d.x == 0 && d.y == 0) return SwipeDirection::None;
    // Sector k covers [k*45 - 22.5, k*45 + 22.5) degrees, counter-clockwise from the right.
    static constexpr SwipeDirection kSectors[8] = {
        SwipeDirection::Right,     SwipeDirection::UpperRight, SwipeDirection::Up,
        SwipeDirection::UpperLeft, SwipeDirection::Left,       SwipeDirection::LowerLeft,
        SwipeDirection::Down,      SwipeDirection::LowerRight};
    float degrees = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // atan2 answers -180 to 180, so negative angles are shifted up. For (1, -1), -45 becomes 315,
    // and (315 + 22.5) / 45 = 7.5 gives sector 7, LowerRight. At 350 degrees the quotient is 8.28,
    // and the modulo wraps sector 8 back to Right.
    if (degrees < 0) degrees += 360;
    const int sector = static_cast<int>(std::floor((degrees + 22.5f) / 45.0f)) % 8;
    return kSectors[sector];
}

void GestureRecognizer::FingerDown(int index, Vector2 position, double now) {
    // The index must lie between 0 and kMaxFingers - 1, since this access is not range-checked.
    Finger& f = fingers_[static_cast<std::size_t>(index)];
    f = Finger{};
    f.down = true;
    f.start = f.position = f.lastDrag = position;
    f.downTime = now;
    fingerDown.Invoke(FingerDownEvent{index, position});
}

void GestureRecognizer::FingerMove(int index, Vector2 position) {
    Finger& f = fingers_[static_cast<std::size_t>(index)];
    if (!f.down) return;
    f.position = position;
    if (!f.moving) {
        if (position == f.start) return;
        f.moving = true;
        fingerMotion.Invoke(FingerMotionEvent{index, FingerMotionPhase::Started, position});
    }
    fingerMotion.Invoke(FingerMotionEvent{index, FingerMotionPhase::Updated, position});
    // Once set, this lasts until the next FingerDown, so a finger that wanders off and returns is
    // not a tap. A distance equal to the threshold still counts as inside.
    if (!f.leftTapZone && Vector2::Distance(position, f.start) > moveThreshold)
        f.leftTapZone = true;
    if (!f.leftTapZone) return;

    DragGesture g;
    g.fingers = {GestureFinger{index, position}};
    g.startPosition = f.start;
    g.position = position;
    // lastDrag begins at the start point, so the first drag event includes the distance covered
    // inside the tap zone. Going from x 100 to 104 raises no drag at threshold 5; reaching 108
    // then raises one with a delta of 8.
    g.deltaMove = position - f.lastDrag;
    g.totalMove = position - f.start;
    if (!f.dragging) {
        f.dragging = true;
        // Picked once, at the start point, and kept for the whole drag even when the finger passes
        // over other objects.
        f.selection = Ref<GameObject>(input_.Pick(f.start));
        g.phase = ContinuousGesturePhase::Started;
    } else {
        g.phase = ContinuousGesturePhase::Updated;
    }
    g.selection = f.selection;
    f.lastDrag = position;
    drag.Invoke(g);
}

// Handlers see a fixed order: motion ended, drag ended, finger up, then tap and swipe. A quick
// long stroke raises both a drag and a swipe.
void GestureRecognizer::FingerUp(int index, Vector2 position, double now) {
    Finger& f = fingers_[static_cast<std::size_t>(index)];
    if (!f.down) return;
    f.down = false;
    f.position = position;
    const float held = static_cast<float>(now - f.downTime);
    if (f.moving) fingerMotion.Invoke(FingerMotionEvent{index, FingerMotionPhase::Ended, position});
    if (f.dragging) {
        DragGesture g;
        g.phase = ContinuousGesturePhase::Ended;
        g.fingers = {GestureFinger{index, position}};
        g.startPosition = f.start;
        g.position = position;
        g.deltaMove = position - f.lastDrag;
        g.totalMove = position - f.start;
        g.selection = f.selection;
        drag.Invoke(g);
    }
    fingerUp.Invoke(FingerUpEvent{index, position, held});
    if (!f.leftTapZone && held <= tapMaxDuration) Tapped(index, position, now);
    const Vector2 move = position - f.start;
    if (move.magnitude() >= swipeMinDistance && held <= swipeMaxDuration) {
        SwipeGesture s;
        s.fingerIndex = index;
        s.direction = GetSwipeDirection(move);
        s.startPosition = f.start;
        s.position = position;
        s.move = move;
        // Moving 60 pixels in 0.2 seconds gives 300; the test avoids dividing by zero.
        s.velocity = held > 0 ? move.magnitude() / held : 0;
        swipe.Invoke(s);
    }
    f.selection.reset();
}

void GestureRecognizer::Tapped(int index, Vector2 position, double now) {
    // The interval runs from one finger-up to the next, not from the second press.
    const bool second = hasLastTap_ && now - lastTapTime_ <= doubleTapMaxInterval &&
                        Vector2::Distance(position, lastTapPosition_) <= doubleTapMaxDistance;
    tap.Invoke(TapGesture{index, position, second ? 2 : 1});
    if (second) {
        // Forgetting the pair makes a third quick tap count as a first one again, so three taps
        // give one double tap.
        hasLastTap_ = false;
        doubleTap.Invoke(TapGesture{index, position, 2});
        return;
    }
    hasLastTap_ = true;
    lastTapTime_ = now;
    lastTapPosition_ = position;
}

}  // namespace engine
