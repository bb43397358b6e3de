#include "assets/popups/DialogParts.h"

namespace assets::popups {

DialogFrame AddDialogFrame(engine::GameObject& root, const std::string& title,
                           engine::Vector2 size) {
    DialogFrame parts;
    parts.frame = &AddPanel(root, "Frame", kDialogFrame, Anchors::Center(size)).gameObject();
    if (!title.empty())
        parts.title = &AddText(*parts.frame, "Title", title, 44, Anchors::Top(70, 22),
                               engine::TextAnchor::MiddleCenter, kDialogGold);
    return parts;
}

engine::Button& AddFootButton(engine::GameObject& frame, std::string name, std::string caption,
                              float width, float x, std::function<void()> onClick,
                              const engine::Color& color, float lift) {
    auto& button = AddButton(frame, std::move(name), std::move(caption),
                             Anchors::At({0.5f, 0}, {width, kButtonHeight}, {x, lift}),
                             std::move(onClick), color);
    return button;
}

}  // namespace assets::popups
