/*
 * Builds canvases, rectangles and images for the UI tests, each helper returning a reference to
 * the component so that the caller can adjust it further. MakeImage builds on MakeRect, and both
 * hang the new object under a given parent, usually the transform of a canvas from MakeCanvas.
 */
#pragma once
// Small builders for UI trees in tests.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A canvas on a 540 x 960 screen (the phone's portrait shape).
inline engine::Canvas& MakeCanvas(engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay,
                                  int sortingOrder = 0) {
    engine::Screen::SetSize(540, 960);
    engine::GameObject& go = engine::GameObject::Create("Canvas");
    // Adding this replaces the plain transform, so children are later parented to a rectangle.
    go.AddComponent<engine::RectTransform>();
    engine::Canvas& c = go.AddComponent<engine::Canvas>();
    c.renderMode = mode;
    c.sortingOrder = sortingOrder;
    return c;
}

// A rectangle under `parent`, centred on it unless placed otherwise.
inline engine::RectTransform& MakeRect(const std::string& name, engine::Transform& parent,
                                       engine::Vector2 size = {100, 100},
                                       engine::Vector2 anchored = {0, 0}) {
    engine::GameObject& go = engine::GameObject::Create(name);
    auto& rt = go.AddComponent<engine::RectTransform>();
    // The parent is set first, so the size and anchored position below are applied relative to it.
    rt.SetParent(&parent, false);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchored);
    return rt;
}

inline engine::Image& MakeImage(const std::string& name, engine::Transform& parent,
                                engine::Vector2 size = {100, 100},
                                engine::Vector2 anchored = {0, 0}) {
    return MakeRect(name, parent, size, anchored).gameObject().AddComponent<engine::Image>();
}

}  // namespace uitest
