/*
 * Shows short-lived bonus texts from a pool in which an inactive object counts as free. A request
 * takes a free text, fills in its caption and colour, then activates, places and animates it; one
 * second later a routine deactivates it, which puts it back in the pool. The two numbered captions
 * come from the config table, and placing keeps the whole text inside the canvas when the canvas
 * and label are there.
 */
#include "ui/hud/UIComboEffect.h"

#include <algorithm>
#include <cmath>

#include "app/TransformExtensions.h"
#include "data/ConfigString.h"
#include "data/ZQConfigManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Label.h"
#include "ui/hud/HudSound.h"
#include "ui/tween/MyTweenScale.h"
#include "world/effects/CameraEffect.h"

namespace {
constexpr int kComboText = 17;
constexpr int kLightningText = 18;
// How far past its final size the caption grows in, and the room kept to the screen's edge.
constexpr float kOvershoot = 1.15f;
constexpr float kEdge = 6.0f;

std::string Caption(int id) {
    const auto& table = ZQConfigManager::configString;
    return table ? table->GetStringItem(id) : std::string();
}
}  // namespace

void UIComboEffect::Start() {
    cbList.clear();
    if (curObj) cbList.push_back(curObj);
}

// Colours step every two points from 3 to 12, yellow through red to pink; 1, 2 and 13 upwards all
// fall through to magenta.
engine::Color UIComboEffect::ColorForBonus(int bonus) {
    if (bonus == 3 || bonus == 4) return {1, 1, 0, 1};
    if (bonus == 5 || bonus == 6) return {1, 0.66f, 0, 1};
    if (bonus == 7 || bonus == 8) return {1, 0.33f, 0, 1};
    if (bonus == 9 || bonus == 10) return {1, 0, 0, 1};
    if (bonus == 11 || bonus == 12) return {1, 0, 0.5f, 1};
    return {1, 0, 1, 1};
}

// The pool grows only when every text is showing, so its size follows the most texts shown at
// once. A new copy is left inactive, since Present activates it; null means there is no template
// or the copy failed.
engine::GameObject* UIComboEffect::FreeText() {
    for (auto& obj : cbList)
        if (obj && !obj->activeSelf()) return obj.get();
    if (!curObj) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*curObj, &transform());
    if (!copy) return nullptr;
    copy->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    copy->SetActive(false);
    cbList.emplace_back(copy);
    return copy;
}

void UIComboEffect::ShowComboEffect(int combo, const engine::Vector3& position) {
    if (engine::GameObject* obj = FreeText()) ShowText(*obj, position, Caption(kComboText), combo);
}

void UIComboEffect::ShowLightningBonus(int count) {
    if (engine::GameObject* obj = FreeText())
        ShowText(*obj, engine::Vector3(), Caption(kLightningText), count);
}

void UIComboEffect::ShowCombo(engine::GameObject* obj, int, const engine::Vector3& position) {
    if (obj) Present(*obj, position, true);
}

void UIComboEffect::ShowText(engine::GameObject& obj, const engine::Vector3& position,
                             const std::string& caption, int bonus) {
    if (engine::Transform* number = obj.transform().Find("number")) {
        if (auto* label = number->gameObject().GetComponent<engine::Label>()) {
            label->color = ColorForBonus(bonus);
            label->text = caption + "\n+" + std::to_string(bonus);
        }
    }
    // A zero position stands for the centre and skips the camera mapping; ShowLightningBonus
    // relies on this.
    Present(obj, position, position != engine::Vector3());
}

void UIComboEffect::Present(engine::GameObject& obj, const engine::Vector3& position,
                            bool mapPosition) {
    obj.SetActive(true);
    transform().SetLocalPosition(engine::Vector3());
    engine::Vector3 local;
    engine::Camera* cam = engine::Camera::main();
    // Without a canvas or main camera the text stays at the centre instead of at the world
    // position.
    if (mapPosition && canvas && cam)
        local = Extensions::TransformExtensions::WorldToCanvasPosition(*canvas, *cam, position);
    obj.transform().SetLocalPosition(OnScreen(obj, local));
    if (auto* scale = obj.GetComponent<MyTweenScale>())
        scale->Play([] {
            engine::Camera* main = engine::Camera::main();
            if (auto* shake = main ? main->gameObject().GetComponent<CameraEffect>() : nullptr)
                shake->Shake(0.5f, 0.08f);
        });
    hud::PlaySound(SoundName::Combo);
    StartRoutine(HideLater(engine::Ref<engine::GameObject>(&obj)));
}

engine::Vector3 UIComboEffect::OnScreen(engine::GameObject& obj, engine::Vector3 local) const {
    const engine::Transform* number = obj.transform().Find("number");
    auto* label = number ? number->gameObject().GetComponent<engine::Label>() : nullptr;
    if (!canvas || !label) return local;
    // The text at its largest: the grow-in overshoots its final size a little.
    const auto* grow = obj.GetComponent<MyTweenScale>();
    // Measured from the tween's target, not the current scale, because the text is still growing
    // when it is placed.
    const float scale = std::abs(grow ? grow->to : obj.transform().localScale().x) * kOvershoot;
    // For example, a text 200 wide at scale 1 needs 200 * 1.15 / 2 + 6 = 121 on each side, so with
    // a right edge at 360 an x of 300 moves to 239.
    const float halfW = label->preferredWidth() * scale / 2 + kEdge;
    const float halfH = label->preferredHeight() * scale / 2 + kEdge;
    // The caption's node is the canvas's middle; `local` is relative to it.
    const engine::Rect area = canvas->rect();
    const auto fit = [](float v, float half, float min, float max) {
        // A text larger than the area is centred; std::clamp must not be given a lower bound above
        // the upper one.
        if (2 * half > max - min) return (min + max) / 2;
        return std::clamp(v, min + half, max - half);
    };
    const engine::Vector3 node = transform().localPosition();
    // The node's offset is added to compare in canvas space and taken off again, as the result is
    // set as a local position.
    local.x = fit(local.x + node.x, halfW, area.xMin(), area.xMax()) - node.x;
    local.y = fit(local.y + node.y, halfH, area.yMin(), area.yMax()) - node.y;
    return local;
}

engine::Routine UIComboEffect::HideLater(engine::Ref<engine::GameObject> obj) {
    co_await engine::WaitForSeconds(1.0);
    if (obj) obj->SetActive(false);
}
