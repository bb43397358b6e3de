#pragma once
// Where the things a lesson shows stand on the screen (canvas units: pixels from the bottom
// left), so that a step can set its arrow beside what it points at and keep its panel off it.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class GameUIHandler;

namespace LessonView {

// The graphics that show in a UI part's hierarchy; a text counts by its text, not its box.
std::optional<engine::Rect> UiBounds(const engine::Transform& part);
// The sprites of a field object (a bottle, a dog) as the main camera shows them.
std::optional<engine::Rect> SpriteBounds(const engine::GameObject& object);
// The screen between the HUD's top and bottom bars (the whole screen without a HUD).
engine::Rect Field(const GameUIHandler* hud, const engine::Rect& screen);

bool Overlap(const engine::Rect& a, const engine::Rect& b);
engine::Rect Union(const engine::Rect& a, const engine::Rect& b);
engine::Rect Grow(const engine::Rect& r, float by);

// The height at which a box of `size` centred on x = `box.center().x` stands nearest to
// `box`'s own centre while inside `area` and clear of every rectangle of `keepOff`; none when
// no such height exists.
std::optional<float> ClearHeight(const engine::Rect& box, const engine::Rect& area,
                                 const std::vector<engine::Rect>& keepOff);

}  // namespace LessonView
