/*
 * Plays a finger by queueing touch events and running one world frame after each, so every phase
 * is handled before the next is sent. Taps and swipes are built from Down, Move and Up, which
 * share the last position so that Up lifts where the finger was. ScreenCentre turns a UI object
 * into a point to touch.
 */
#include "engine/testing/ScriptedFinger.h"

#include "engine/input/TouchScript.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
bool Under(const Transform& t, const Transform& root) {
    // Starts at the transform itself, so a graphic placed directly on the object counts too.
    for (const Transform* p = &t; p; p = p->parent())
        if (p == &root) return true;
    return false;
}
}  // namespace

void ScriptedFinger::Down(Vector2 screen) {
    at_ = screen;
    DeliverTouch(world_.world(), {0, finger_, ScriptedPhase::Down, screen});
    world_.Step();
}

void ScriptedFinger::Move(Vector2 screen) {
    at_ = screen;
    DeliverTouch(world_.world(), {0, finger_, ScriptedPhase::Move, screen});
    world_.Step();
}

void ScriptedFinger::Up() {
    DeliverTouch(world_.world(), {0, finger_, ScriptedPhase::Up, at_});
    world_.Step();
}

void ScriptedFinger::Tap(Vector2 screen) {
    Down(screen);
    Up();
}

void ScriptedFinger::Swipe(const std::vector<Vector2>& path) {
    if (path.empty()) return;
    Down(path.front());
    for (std::size_t i = 1; i < path.size(); ++i)
        Move(path[i]);
    Up();
}

void ScriptedFinger::Swipe(Vector2 from, Vector2 to, int steps) {
    std::vector<Vector2> path{from};
    // From (0,0) to (80,0) in 8 steps the moves land on x = 10, 20 and so on to 80: ten frames
    // with the down and the up. With no steps it is a tap on the start.
    for (int i = 1; i <= steps; ++i)
        path.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Swipe(path);
}

bool ScriptedFinger::TapOn(const GameObject& uiObject) {
    const std::optional<Vector2> centre = ScreenCentre(world_.world(), uiObject);
    if (!centre) return false;
    Tap(*centre);
    return true;
}

std::optional<Vector2> ScriptedFinger::ScreenCentre(World& world, const GameObject& uiObject) {
    auto& canvases = world.Service<CanvasSystem>();
    const FrameView view = world.Service<RenderService>().frameView();
    canvases.UpdateCanvases();
    for (Canvas* canvas : canvases.Canvases()) {
        for (const CanvasSystem::Entry& e : canvases.Walk(*canvas, view)) {
            // The first match in walk order wins, whether it sits on the object or on a
            // descendant.
            if (!Under(e.graphic->transform(), uiObject.transform())) continue;
            const RectTransform* rect = e.graphic->rectTransform();
            if (!rect) continue;
            const Vector2 target = e.toTarget.Apply(rect->rect().center());
            // Target y grows downwards and screen y upwards: on a screen 960 high, 100 becomes
            // 860.
            return Vector2(target.x, view.screenSize.y - target.y);
        }
    }
    return std::nullopt;
}

}  // namespace engine
