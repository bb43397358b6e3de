#pragma once
// Pointers, fingers and keys of the frame. Events come from the window back end (SDL) or from
// tests through the Inject calls; both are queued and handled in the next frame's input step,
// so a test injects and then steps. The mouse is finger 0 when no finger is down before it.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/KeyCode.h"

namespace engine {

ENGINE_ENUM(TouchPhase, int, Began = 0, Moved, Stationary, Ended, Canceled)

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class InputSystem final : public WorldService {
  public:
    static constexpr ServiceOrder kServiceOrder = ServiceOrder::Input;
    static constexpr int kMousePointer = 0;

    explicit InputSystem(World& world);
    static InputSystem& Current();

    // Queued; handled in the next input step. Positions are screen pixels from bottom-left.
    void InjectPointerDown(Vector2 screen, int pointerId = kMousePointer);
    void InjectPointerMove(Vector2 screen, int pointerId = kMousePointer);
    void InjectPointerUp(Vector2 screen, int pointerId = kMousePointer);
    void InjectKeyDown(KeyCode key);
    void InjectKeyUp(KeyCode key);
    // The secondary mouse buttons (1 right, 2 middle); button 0 follows finger 0.
    void InjectMouseButton(int button, bool down);
    // A pointer id for a device finger (SDL touch ids), stable while the finger is down.
    int PointerForDeviceFinger(std::int64_t deviceFinger);
    void ReleaseDeviceFinger(std::int64_t deviceFinger);

    bool GetKey(KeyCode key) const { return held_.count(key) > 0; }
    bool GetKeyDown(KeyCode key) const { return downs_.count(key) > 0; }
    bool GetKeyUp(KeyCode key) const { return ups_.count(key) > 0; }
    bool anyKey() const { return !held_.empty(); }
    bool anyKeyDown() const { return !downs_.empty(); }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector3 mousePosition() const { return {mousePosition_.x, mousePosition_.y, 0}; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int index) const;

    GestureRecognizer& gestures() { return *gestures_; }

    void OnInput() override;

  private:
    enum class Kind { Down, Move, Up, KeyDown, KeyUp, ButtonDown, ButtonUp };
    struct RawEvent {
        Kind kind;
        int pointer = 0;
        Vector2 position;
        KeyCode key = KeyCode::None;
    };
    struct Pointer {
        int finger = 0;
        Vector2 position;
    };

    void BeginFrame();
    void Handle(const RawEvent& e, double now);
    void PointerDown(int pointer, Vector2 position, double now);
    void PointerMove(int pointer, Vector2 position);
    void PointerUp(int pointer, Vector2 position, double now);
    Touch* TouchOf(int finger);
    int TapCount(Vector2 position, double now);
    // Mouse callbacks on the collider under finger 0.
    void MousePressed(Vector2 position);
    void MouseReleased();
    void MouseDragFrame();
    GameObject* Pick(Vector2 position) const;

    World& world_;
    std::unique_ptr<GestureRecognizer> gestures_;
    std::vector<RawEvent> queue_;
    std::set<KeyCode> held_, downs_, ups_;
    std::array<bool, 3> buttons_{}, buttonDowns_{}, buttonUps_{};
    Vector2 mousePosition_;
    std::map<int, Pointer> pointers_;
    std::vector<Touch> touches_;
    std::map<std::int64_t, int> deviceFingers_;
    int nextDevicePointer_ = 1;
    Ref<GameObject> mousePressed_;
    Vector2 lastTapPosition_;
    double lastTapTime_ = -1;
    int tapRun_ = 0;

    friend class GestureRecognizer;
};

}  // namespace engine
