#pragma once
// Keeps the canvases sized to the screen, runs the layout groups, finds what the pointer hits
// and draws the canvases into the frame. Draw order: camera canvases, then overlay canvases,
// each by sorting order (then by when they were enabled); inside a canvas, the hierarchy in
// depth-first order, so later siblings cover earlier ones.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"

namespace engine {

class Canvas;
class Graphic;
class LayoutGroup;

class CanvasSystem final : public WorldService {
  public:
    static constexpr ServiceOrder kServiceOrder = ServiceOrder::Canvas;
    explicit CanvasSystem(World& world);

    struct Entry {
        Graphic* graphic;
        Affine2D toTarget;  // graphic-local units to target pixels
        float alpha;        // of the canvas groups above
        bool blocksRaycasts;
    };

    // Sizes every canvas for the current screen and lays out the layout groups.
    void UpdateCanvases();
    // Root canvases in draw order.
    std::vector<Canvas*> Canvases();
    // The graphics of a canvas in draw order, with their mapping to the target.
    const std::vector<Entry>& Walk(Canvas& canvas, const FrameView& view);
    // The topmost raycast target under the screen point (y up), or null.
    Graphic* Raycast(Vector2 screenPoint);
    // Appends every canvas's triangles in target pixels.
    void Collect(const FrameView& view, DrawList& out);

    void OnInput() override { UpdateCanvases(); }
    void OnRender() override { UpdateCanvases(); }

    void Register(Canvas& c);
    void Unregister(Canvas& c);
    void Register(LayoutGroup& g);
    void Unregister(LayoutGroup& g);

  private:
    // An item with its sort key and its place in registration order.
    template <typename T>
    struct Ranked {
        int overlay, key, index;
        T* item;
    };
    const std::vector<Canvas*>& SortedCanvases();
    void WalkNode(Transform& t, const Affine2D& m, float alpha, bool blocks);
    RenderService& render() const;

    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<LayoutGroup>> layouts_;
    std::vector<Entry> entries_;
    // Per-frame scratch, kept so a frame does not allocate.
    std::vector<Ranked<Canvas>> order_;
    std::vector<Canvas*> sorted_;
    std::vector<Ranked<LayoutGroup>> groups_;
};

}  // namespace engine
