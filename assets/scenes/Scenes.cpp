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

// The persistent object that carries the scene flow; GlobalData keeps one across scenes.
void SceneManagerObject() {
    auto& go = GameObject::Create("SceneManager");
    go.AddComponent<GlobalData>();
    go.AddComponent<ZQSceneManager>();
    go.AddComponent<ZQLoadingManager>();
    AudioManagerObject();
}

void Guard() {
    GameObject::Create("AutoSplash").AddComponent<ZQAutoSplash>();
}

// The main menu's canvas: its bars and the popups it opens.
void MainMenuCanvas() {
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<MainSceneUI>();
    canvas.AddComponent<UIPopupManager>();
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
