#pragma once
// Small helpers that scenes, popups, HUD pieces and templates are written with, so that a
// screen reads as a short description of its parts:
//
//   auto& canvas = assets::AddCanvas("Canvas", 10);
//   auto& panel = assets::AddPanel(canvas.gameObject(), "Frame", kDark, Anchors::Center({440,
//   520})); assets::AddText(panel.gameObject(), "Title", "Settings", 36, Anchors::Top(80));
//   assets::AddButton(panel.gameObject(), "Close", "OK", Anchors::Bottom(90, 30), [] { ... });
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Label.h"

namespace assets {

// The reference screen the UI is laid out for; canvases scale it to the real screen.
inline constexpr engine::Vector2 kReferenceScreen{540, 960};
// The white pictures panels and buttons are drawn from, tinted by their colour.
inline constexpr std::string_view kPanelSprite = "UI/Panel";
inline constexpr std::string_view kButtonSprite = "UI/Button";

// Where a UI rectangle sits in its parent: anchor corners (0..1 of the parent), pivot,
// position from the anchors and size beyond the anchors' span.
struct Anchors {
    engine::Vector2 min{0, 0};
    engine::Vector2 max{1, 1};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{0, 0};

    // Over the whole parent, less `margin` on every side.
    static Anchors Stretch(float margin = 0);
    // A fixed size at the parent's centre, moved by `offset`.
    static Anchors Center(engine::Vector2 size, engine::Vector2 offset = {0, 0});
    // A full-width band of `height` at the parent's top or bottom, `inset` in from the edge.
    static Anchors Top(float height, float inset = 0);
    static Anchors Bottom(float height, float inset = 0);
    // A fixed size at a point of the parent (0..1 each way), pivot at the same point.
    static Anchors At(engine::Vector2 point, engine::Vector2 size, engine::Vector2 offset = {0, 0});
};

// Holds a scene object or component beyond the builder's call.
template <typename T>
engine::Ref<T> RefTo(T& target) {
    return engine::Ref<T>(&target);
}

// A root object, or a child of `parent`.
engine::GameObject& AddObject(std::string name);
engine::GameObject& AddChild(engine::GameObject& parent, std::string name);

// The scene's camera: "Main Camera", tagged "MainCamera", so Camera::main() finds it.
engine::Camera& AddMainCamera(float orthographicSize = 5.0f);

// A root canvas drawn over the scene, scaled from the reference screen.
engine::Canvas& AddCanvas(std::string name, int sortingOrder = 0);

// Gives an object (a template's root, say) a UI rectangle placed by `anchors`.
engine::RectTransform& PlaceRect(engine::GameObject& go,
                                 const Anchors& anchors = Anchors::Stretch());
// A UI rectangle placed by `anchors` (no graphic).
engine::GameObject& AddUiNode(engine::GameObject& parent, std::string name,
                              const Anchors& anchors = Anchors::Stretch());
// A flat coloured rectangle.
engine::Image& AddPanel(engine::GameObject& parent, std::string name, const engine::Color& color,
                        const Anchors& anchors = Anchors::Stretch());
// A rounded panel in `color`: the panel picture drawn sliced, so its corners stay round at
// any size (dialog frames, insets, slots).
engine::Image& AddRoundedPanel(engine::GameObject& parent, std::string name,
                               const engine::Color& color,
                               const Anchors& anchors = Anchors::Stretch());
// A sprite by name (drawn as a labelled placeholder while the sprite has no picture).
engine::Image& AddImage(engine::GameObject& parent, std::string name, std::string_view sprite,
                        const Anchors& anchors,
                        const engine::Color& color = engine::Color::white());
engine::Label& AddText(engine::GameObject& parent, std::string name, std::string text, int fontSize,
                       const Anchors& anchors = Anchors::Stretch(),
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                       const engine::Color& color = engine::Color::white());
// A button with a rounded background in `color` and a centred caption ("" for none).
engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string caption,
                          const Anchors& anchors, std::function<void()> onClick = {},
                          const engine::Color& color = engine::Color(0.2f, 0.45f, 0.8f, 1));
// An icon (a sprite by name) centred on a button, `size` across; it takes no touches.
engine::Image& AddButtonIcon(engine::Button& button, std::string_view sprite, float size);

// A copy of a registered template under `parent` (a root when null), named `name` instead
// of "<template>(Clone)". Null, with the loader's warning, when the path has no template.
engine::GameObject* AddFromTemplate(std::string_view path, engine::GameObject* parent,
                                    std::string name);

}  // namespace assets
