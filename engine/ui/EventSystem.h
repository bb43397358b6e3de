#pragma once
// Turns pointer input into UI events: down, up, click, enter, exit and drag, sent to the
// topmost raycast target under the pointer (or the nearest object above it that handles the
// event). A graphic that covers another blocks it, handler or not.
//
// Pointer input is queued (by the window back end, the input module or a test) and handled
// at the start of the next frame, in the input phase.
//
// Presses on the UI are not taken away from the rest of the input: the finger gestures see
// every touch, as they do on the phone. Code that must ignore touches on the UI asks
// IsPointerOverUI for the finger.
#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

class EventSystem final : public WorldService {
  public:
    static constexpr ServiceOrder kServiceOrder = ServiceOrder::UiEvents;
    // Movement beyond this many pixels from the press starts a drag.
    static constexpr float kDragThreshold = 10.0f;

    explicit EventSystem(World& world) : world_(world) {}

    static EventSystem& Of(World& world) { return world.Service<EventSystem>(); }

    // Screen points in pixels, y up. A touch pointer leaves its objects when lifted; the
    // mouse keeps hovering.
    void PointerDown(int pointerId, Vector2 screenPoint, bool touch = true);
    void PointerMove(int pointerId, Vector2 screenPoint);
    void PointerUp(int pointerId, Vector2 screenPoint);

    // Whether the pointer's latest position lies on a raycast target of the UI.
    bool IsPointerOverUI(int pointerId);
    bool IsPointerOverUI(Vector2 screenPoint);
    // The object of the topmost raycast target under the point, or null.
    GameObject* RaycastObject(Vector2 screenPoint);

    // Handles the queued input now (the frame does this in its input phase).
    void ProcessQueued();
    void OnInput() override { ProcessQueued(); }

  private:
    enum class Kind { Down, Move, Up };
    struct Queued {
        Kind kind;
        int id;
        Vector2 position;
        bool touch;
    };
    struct Pointer {
        PointerEventData data;
        bool touch = true;
        std::vector<Ref<GameObject>> hovered;  // the hit object and its parents
    };

    void Handle(const Queued& q);
    void Down(Pointer& p, GameObject* hit);
    void Move(Pointer& p, GameObject* hit);
    void Up(Pointer& p, GameObject* hit);
    void UpdateHover(Pointer& p, GameObject* hit);

    World& world_;
    std::vector<Queued> queue_;
    std::map<int, Vector2> latest_;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
