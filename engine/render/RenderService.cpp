#include "engine/render/RenderService.h"

#include <algorithm>

namespace engine {

Vector2 RenderService::screenSize() const {
    if (backend_) return backend_->size();
    return screenSize_.value_or(kDefaultScreenSize);
}

CameraView RenderService::mainCamera() const {
    if (cameraSource_)
        if (auto view = cameraSource_(world_)) return *view;
    return CameraView{};
}

int RenderService::AddWorldCollector(WorldCollector c) {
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
