#include "assets/builders/Builders.h"
#include "assets/popups/Popups.h"
#include "ui/popups/UIHidePopup.h"
#include "ui/tween/UITweenColor.h"

namespace assets::popups {

// The dark veil behind the popups: it fades in and out with them, catches taps on the
// uncovered screen, and is hidden until a popup shows.
void AddPopupBackground(engine::GameObject& manager) {
    auto& veil = AddPanel(manager, "BlackBg", engine::Color(0, 0, 0, 0));
    auto& fade = veil.gameObject().AddComponent<UITweenColor>();
    fade.from = engine::Color(0, 0, 0, 0);
    fade.to = engine::Color(0, 0, 0, 0.72f);
    fade.duration = 0.25f;
    fade.loop = 1;
    // The veil keeps the colour it faded to, not the one it had when built.
    fade.returnToOriginalColor = false;
    veil.gameObject().AddComponent<UIHidePopup>();
}

}  // namespace assets::popups
