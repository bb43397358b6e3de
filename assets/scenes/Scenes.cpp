/*
 * Gives SceneManager a builder function for each scene name registered here. The builders fall
 * into two groups: Intro, Splash and MainMenu create the persistent manager object with its
 * loading overlay and audio, while the others place a guard object instead and rely on a manager
 * that already exists. Each builder also creates a camera object, and the game, the map and the
 * intro add their own content on top.
 */
#include "assets/scenes/Scenes.h"

#include <string>

#include "app/EkAudioManager.h"
#include "app/GlobalData.h"
#include "app/IntroVideoHandler.h"
#include "app/ZQLoadingManager.h"
#include "app/ZQSceneManager.h"
#include "app/ZQScenes.h"
#include "app/ZQSystem.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/GamePlayManager.h"
#include "ui/LoadingWidgets.h"
#include "ui/UIPopupManager.h"

namespace assets {
namespace {

using engine::GameObject;

// Keeps itself across scenes; a later copy removes its own component.
void AudioManagerObject() {
    auto& go = GameObject::Create("AudioManager");
    go.AddComponent<EkAudioManager>();
    go.AddComponent<engine::AudioListener>();
}

// Creates the child in its parent's world and stretches it over the whole parent, so a panel made
// this way needs no size or position.
GameObject& UiChild(const char* name, engine::Transform& parent) {
    auto& go = parent.gameObject().world().CreateGameObject(name, &parent);
    go.AddComponent<engine::RectTransform>().StretchToParent();
    return go;
}

// The overlay drawn above every scene: a dark veil whose alpha is the fade, the progress
// panel with its caption, and the sliding bar.
void LoadingOverlay(GameObject& manager, ZQLoadingManager& overlay) {
    auto& canvasObject = UiChild("LoadingCanvas", manager.transform());
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.sortingOrder = 1000;
    auto& group = canvasObject.AddComponent<engine::CanvasGroup>();
    // At rest the overlay is fully transparent and lets clicks through. Without the second setting
    // its canvas, sorted at 1000, could take the input meant for the scene below.
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    UiChild("Veil", canvasObject.transform()).AddComponent<engine::Image>().color =
        engine::Color(0.05f, 0.05f, 0.1f, 1);
    auto& panel = UiChild("ProgressPanel", canvasObject.transform());
    auto& caption = UiChild("Caption", panel.transform()).AddComponent<engine::Text>();
    caption.text = "Loading...";
    caption.fontSize = 28;
    auto& bar = UiChild("Progress2", canvasObject.transform());
    bar.AddComponent<UILoading>();
    // The bar starts inactive; the overlay reaches it through progress2.
    bar.SetActive(false);
    // These references are how the overlay component is given its widgets, so they are set last,
    // once the widgets exist.
    overlay.progressPanel =
        engine::Ref<UIProgressPanelController>(&panel.AddComponent<UIProgressPanelController>());
    overlay.progress2 = engine::Ref<GameObject>(&bar);
    overlay.loading1 = engine::Ref<engine::CanvasGroup>(&group);
}

// The persistent object that carries the scene flow; GlobalData keeps one across scenes.
void SceneManagerObject() {
    auto& go = GameObject::Create("SceneManager");
    go.AddComponent<GlobalData>();
    go.AddComponent<ZQSceneManager>();
    // The loading canvas becomes a child of this object and so lives as long as it does, while the
    // audio manager is a separate root object that looks after itself.
    LoadingOverlay(go, go.AddComponent<ZQLoadingManager>());
    AudioManagerObject();
}

// For scenes that do not create the manager object themselves. A builder uses either this or
// SceneManagerObject, not both.
void Guard() {
    GameObject::Create("AutoSplash").AddComponent<ZQAutoSplash>();
}

// The main menu's canvas: its bars and the popups it opens.
void MainMenuCanvas() {
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<MainSceneUI>();
    canvas.AddComponent<UIPopupManager>();
    // The popup is a child of the canvas that carries the popup manager, and dialogName is what
    // identifies it.
    auto& gift = canvas.world().CreateGameObject("UIGift", &canvas.transform());
    gift.AddComponent<UIPopup>().dialogName = UIPopupName::UIGift;
}

void Boot() {
    SceneManagerObject();
    GameObject::Create("System").AddComponent<ZQSystem>();
}

void Camera() {
    GameObject::Create("Main Camera");
}

}  // namespace

void RegisterScenes() {
    using engine::SceneManager;
    SceneManager::RegisterScene(std::string(ZQScenes::Intro), [] {
        SceneManagerObject();
        Camera();
        auto& intro = GameObject::Create("IntroVideo");
        auto& video = intro.AddComponent<engine::VideoPlayer>();
        video.length = 3.0f;
        auto& handler = intro.AddComponent<IntroVideoHandler>();
        engine::Ref<IntroVideoHandler> ref(&handler);
        // The handler is passed as the listener's owner, and the callback holds a Ref to it
        // instead of a raw reference.
        video.loopPointReached.Add(handler, [ref] { ref->EndIntroEvent(); });
    });
    SceneManager::RegisterScene(std::string(ZQScenes::Splash), [] {
        Boot();
        Camera();
    });
    SceneManager::RegisterScene(std::string(ZQScenes::MainMenu), [] {
        SceneManagerObject();
        Camera();
    });
    SceneManager::RegisterScene(std::string(ZQScenes::MainGame), [] {
        Guard();
        Camera();
        GameObject::Create("GamePlayManager").AddComponent<GamePlayManager>();
    });
    SceneManager::RegisterScene(std::string(ZQScenes::Map), [] {
        Guard();
        Camera();
        MainMenuCanvas();
    });
    // These scenes have no content of their own, so one builder without captures serves all nine
    // names.
    for (std::string_view name : {ZQScenes::ComeBackMainMenu, ZQScenes::Inbox, ZQScenes::Online,
                                  ZQScenes::Gallery, ZQScenes::Achievement, ZQScenes::HighScore,
                                  ZQScenes::Shop, ZQScenes::Friend, ZQScenes::Test}) {
        SceneManager::RegisterScene(std::string(name), [] {
            Guard();
            Camera();
        });
    }
}

}  // namespace assets
