#pragma once
// Pieces the dialogs share: the frame with its title, the colours, and the finger-sized
// buttons at the frame's foot.
#include <functional>
#include <string>

#include <vector>

#include "assets/builders/Builders.h"

class UIMissionRequire;

namespace assets::popups {

inline constexpr engine::Color kDialogFrame{0.13f, 0.16f, 0.32f, 1};
inline constexpr engine::Color kDialogInset{0.08f, 0.1f, 0.22f, 1};
inline constexpr engine::Color kDialogGold{1.0f, 0.82f, 0.2f, 1};
inline constexpr engine::Color kGoButton{0.2f, 0.7f, 0.3f, 1};
inline constexpr engine::Color kBackButton{0.75f, 0.3f, 0.25f, 1};
inline constexpr engine::Color kPlainButton{0.2f, 0.45f, 0.8f, 1};
// The height of every dialog button: a fingertip, with room to spare.
inline constexpr float kButtonHeight = 96;

// A centred frame of `size` under the popup's root, with `title` (empty: none) at its top.
struct DialogFrame {
    engine::GameObject* frame = nullptr;
    engine::Label* title = nullptr;
};
DialogFrame AddDialogFrame(engine::GameObject& root, const std::string& title,
                           engine::Vector2 size);

// A button of `width` on the frame's foot, `x` from its centre, `lift` above the bottom.
engine::Button& AddFootButton(engine::GameObject& frame, std::string name, std::string caption,
                              float width, float x, std::function<void()> onClick,
                              const engine::Color& color, float lift = 30);

// The score target and the missions of a level, as the pre-game and retry dialogs show them.
UIMissionRequire& AddMissionPanel(engine::GameObject& parent, const Anchors& where);

// Two booster slots side by side, `y` from the frame's centre.
std::vector<engine::Ref<engine::Image>> AddBoosterSlots(engine::GameObject& frame, float y);

}  // namespace assets::popups
