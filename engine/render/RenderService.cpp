/*
 * Gathers a frame in two passes: world collectors fill a scratch list, which is sorted and mapped
 * through the camera into the frame's list, and screen collectors then append to that list
 * directly. The back end gets the result with the camera's background colour. The screen size is
 * pulled from the back end whenever it is asked for, so a resize needs no notification.
 */
#include "engine/render/RenderService.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ModelDrawing.h"

namespace engine {

RenderService::RenderService(World& world) : world_(world) {
    AddWorldCollector([](World& w, DrawList& out) { DrawRenderModel(w, out); });
}

void RenderService::SetBackend(std::shared_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
    SyncScreen();
}

void RenderService::SyncScreen() const {
    if (!backend_) return;
    const Vector2 s = backend_->size();
    const int w = static_cast<int>(s.x), h = static_cast<int>(s.y);
    if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::SetSize(w, h);
}

Vector2 RenderService::screenSize() const {
    SyncScreen();
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

CameraView RenderService::mainCamera() const {
    // A source that answers nothing falls through to the main camera.
    if (cameraSource_)
        if (auto view = cameraSource_(world_)) return *view;
    if (const Camera* cam = Camera::main()) {
        const Transform& t = cam->transform();
        CameraView v;
        v.position = t.position();
        v.rotation = t.eulerAngles().z;
        v.orthographicSize = cam->orthographicSize();
        v.backgroundColor = cam->backgroundColor();
        return v;
    }
    return CameraView{};
}

int RenderService::AddWorldCollector(WorldCollector c) {
    // Both kinds share one id sequence starting at 1, so 0 never names a collector.
    collectors_.push_back(Entry{++nextId_, std::move(c), nullptr});
    return nextId_;
}

int RenderService::AddScreenCollector(ScreenCollector c) {
    collectors_.push_back(Entry{++nextId_, nullptr, std::move(c)});
    return nextId_;
}

void RenderService::RemoveCollector(int id) {
    std::erase_if(collectors_, [id](const Entry& e) { return e.id == id; });
}

void RenderService::BuildFrame(DrawList& out) {
    out.Clear();
    const FrameView view = frameView();
    worldItems_.Clear();
    // Runs in the order of registration. A collector must not add or remove collectors here, as
    // that would change the vector under the loop.
    for (const Entry& e : collectors_)
        if (e.world) e.world(world_, worldItems_);
    worldItems_.SortBySortingKeys();
    out.AppendMapped(worldItems_, [&](Vector2 p) { return view.WorldToTarget(p); });
    for (const Entry& e : collectors_)
        if (e.screen) e.screen(world_, view, out);
}

void RenderService::OnRender() {
    if (!backend_) return;
    BuildFrame(frame_);
    backend_->Draw(frame_, mainCamera().backgroundColor);
}

}  // namespace engine
