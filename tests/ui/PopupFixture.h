/*
 * Builds a small popup world without loading a scene: a canvas, a fading background that takes
 * taps, and a counting probe for each popup key. The manager is added last and the canvas
 * activated after that, so the probes are in place when the manager looks for them. The returned
 * PopupScene holds references into that tree, and a test that builds several scenes destroys the
 * canvas object before making the next.
 */
#pragma once
// A canvas with a popup manager, its dark background and one probe popup per key, built the
// way the scenes build theirs.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIPopupManager.h"
#include "ui/popups/UIHidePopup.h"
#include "ui/popups/UIPopupEffect.h"
#include "ui/tween/UITweenColor.h"

namespace uitest {

// A dialog that counts its steps and answers the close calls some dialogs have.
class ProbePopup : public UIPopup {
  public:
    int shows = 0, shown = 0, hidden = 0, closeEvents = 0, continues = 0, exits = 0;
    void Show() override { ++shows; }
    // The base call has to stay, as the popup's own end-of-show handling runs there. The counter
    // only sits in front of it.
    void Shown() override {
        ++shown;
        UIPopup::Shown();
    }
    void Hidden() override { ++hidden; }
    void OnClickExit() override {
        ++exits;
        UIPopup::OnClickExit();
    }
    void ActiveCloseEvt() { ++closeEvents; }
    // Closes through the manager and not directly, so the background and the current popup are
    // updated too.
    void ContinuteGame() {
        ++continues;
        UIPopupManager::Hide(dialogName, nullptr, true);
    }
    // Makes the two close calls reachable by name, so these strings must match the names the
    // caller uses, spelling included.
    static void Register() {
        engine::Reflect<ProbePopup>("ProbePopup")
            .Base<UIPopup>()
            .Method("ActiveCloseEvt", &ProbePopup::ActiveCloseEvt)
            .Method("ContinuteGame", &ProbePopup::ContinuteGame);
    }
};

struct PopupScene {
    engine::Ref<UIPopupManager> manager;
    engine::Ref<UITweenColor> background;
    engine::Ref<UIHidePopup> tap;
    std::map<UIPopupName, engine::Ref<ProbePopup>> popups;

    // Throws for a key without a probe, such as None.
    ProbePopup& Popup(UIPopupName key) { return *popups.at(key); }
    bool BackgroundShown() const { return background->gameObject().activeSelf(); }
};

// The RectTransform is added first, then parented, then stretched, because stretching is relative
// to the parent.
inline engine::GameObject& UiObject(const std::string& name, engine::Transform* parent) {
    auto& go = engine::GameObject::Create(name);
    auto& rt = go.AddComponent<engine::RectTransform>();
    if (parent) rt.SetParent(parent, false);
    rt.StretchToParent();
    return go;
}

// Every key but None gets a probe; `withEffect` gives each a sliding effect.
inline PopupScene MakePopupScene(bool withEffect = false) {
    // Scenes are built many times in one run, but the type is registered once per process.
    static bool registered = false;
    if (!registered) {
        ProbePopup::Register();
        registered = true;
    }
    // Tap positions and slide distances in the tests rest on this size: the centre is (270, 480)
    // and a popup coming from the left starts at x = -540.
    engine::Screen::SetSize(540, 960);
    PopupScene scene;
    auto& canvas = UiObject("Canvas", nullptr);
    canvas.AddComponent<engine::Canvas>();
    // Held inactive while the tree is being built, so nothing under it comes alive half finished.
    canvas.SetActive(false);
    auto& bg = UiObject("BlackBg", &canvas.transform());
    bg.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0);
    auto& fade = bg.AddComponent<UITweenColor>();
    fade.from = engine::Color(0, 0, 0, 0);
    fade.to = engine::Color(0, 0, 0, 0.7f);
    fade.duration = 0.25f;
    fade.returnToOriginalColor = false;
    scene.background = engine::Ref<UITweenColor>(&fade);
    scene.tap = engine::Ref<UIHidePopup>(&bg.AddComponent<UIHidePopup>());
    for (const auto& entry : engine::EnumEntries<UIPopupName>()) {
        const auto key = static_cast<UIPopupName>(entry.value);
        if (key == UIPopupName::None) continue;
        auto& go = UiObject(entry.name, &canvas.transform());
        dynamic_cast<engine::RectTransform&>(go.transform()).StretchToParent();
        auto& probe = go.AddComponent<ProbePopup>();
        // The key must be set before the manager arrives, since it is what the popup is registered
        // under.
        probe.dialogName = key;
        if (withEffect)
            probe.effect = engine::Ref<UIPopupEffect>(&go.AddComponent<PopupEffectPosition>());
        scene.popups[key] = engine::Ref<ProbePopup>(&probe);
    }
    scene.manager = engine::Ref<UIPopupManager>(&canvas.AddComponent<UIPopupManager>());
    canvas.SetActive(true);
    return scene;
}

}  // namespace uitest
