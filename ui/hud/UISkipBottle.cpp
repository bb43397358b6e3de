/*
 * Shows the marker at a given position and fades its image and label side by side.
 */
#include "ui/hud/UISkipBottle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/tween/ImageTween.h"

namespace {
constexpr float kVisible = 1.5f;
}

void UISkipBottle::Init() {
    if (img) img->color = engine::Color::white();
    if (text) text->color = engine::Color::white();
}

// Both objects are activated before their fades start. The colours are not touched here; Init sets
// them to white.
void UISkipBottle::Play(const engine::Vector3& position) {
    if (img) img->gameObject().SetActive(true);
    if (text) text->gameObject().SetActive(true);
    transform().SetPosition(position);
    if (img) StartRoutine(ImageTween::FadeOut(img.get(), kVisible));
    if (text) StartRoutine(ImageTween::FadeOut(text.get(), kVisible));
}

// Free only when neither part is showing; an unset part counts as not showing.
bool UISkipBottle::IsAvaiable() const {
    const bool imgShown = img && img->isActiveAndEnabled();
    const bool textShown = text && text->isActiveAndEnabled();
    return !imgShown && !textShown;
}
