#pragma once
// Builds each frame's draw list and hands it to the back end. World items come from
// collectors registered by the render model (sprites, trails, particles); they are sorted by
// sorting layer and order and mapped through the main camera. Screen items (the UI canvases)
// come after, so the UI is drawn on top.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// What a screen collector needs to place its items.
struct FrameView {
    Vector2 screenSize;  // pixels
    CameraView camera;
    // Screen point (y up) to target pixels (y down).
    Vector2 ToTarget(Vector2 screen) const { return {screen.x, screenSize.y - screen.y}; }
    // World point through the camera to target pixels.
    Vector2 WorldToTarget(const Vector3& world) const {
        return ToTarget(camera.WorldToScreen(world, screenSize));
    }
};

class RenderService final : public WorldService {
  public:
    static constexpr ServiceOrder kServiceOrder = ServiceOrder::Render;
    // Draws the render model (sprites, trails, particles, world texts) from the start.
    explicit RenderService(World& world);

    // The back end; its size becomes the Screen's.
    void SetBackend(std::shared_ptr<RenderBackend> backend);
    RenderBackend* backend() const { return backend_.get(); }

    // The Screen's size in pixels (kept to the back end's).
    Vector2 screenSize() const;

    // The main camera's view; a source set here (tests) wins, then the main camera, then a
    // default view.
    using CameraSource = std::function<std::optional<CameraView>(World&)>;
    void SetCameraSource(CameraSource source) { cameraSource_ = std::move(source); }
    CameraView mainCamera() const;
    FrameView frameView() const { return {screenSize(), mainCamera()}; }

    // World items: vertices in world units, each command with its sorting keys.
    using WorldCollector = std::function<void(World&, DrawList&)>;
    // Screen items: vertices in target pixels, in the order they should be drawn.
    using ScreenCollector = std::function<void(World&, const FrameView&, DrawList&)>;
    int AddWorldCollector(WorldCollector c);
    int AddScreenCollector(ScreenCollector c);
    void RemoveCollector(int id);

    // Builds the frame's list and draws it, when there is a back end.
    void OnRender() override;
    // The frame's list without drawing it (headless checks).
    void BuildFrame(DrawList& out);
    const DrawList& lastFrame() const { return frame_; }

  private:
    struct Entry {
        int id;
        WorldCollector world;
        ScreenCollector screen;
    };
    World& world_;
    void SyncScreen() const;
    std::shared_ptr<RenderBackend> backend_;
    CameraSource cameraSource_;
    std::vector<Entry> collectors_;
    int nextId_ = 0;
    DrawList frame_;
    DrawList worldItems_;
};

}  // namespace engine
