#include "assets/templates/BootObjects.h"

#include <string_view>

#include "app/EkAudioManager.h"
#include "app/GlobalData.h"
#include "app/ZQLoadingManager.h"
#include "app/ZQSceneManager.h"
#include "assets/builders/Builders.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/CanvasGroup.h"
#include "app/LoadingWidgets.h"

namespace assets {
namespace {

using engine::GameObject;

// The overlay drawn above every scene: a dark veil whose alpha is the fade, the progress
// panel with its caption, and the sliding bar.
void LoadingOverlay(GameObject& manager, ZQLoadingManager& overlay) {
    GameObject& canvas = AddUiNode(manager, "LoadingCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 1000;
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    AddPanel(canvas, "Veil", engine::Color(0.05f, 0.05f, 0.1f, 1));
    GameObject& panel = AddUiNode(canvas, "ProgressPanel");
    AddText(panel, "Caption", "Loading...", 28);
    GameObject& bar = AddUiNode(canvas, "Progress2", Anchors::Bottom(24, 120));
    bar.AddComponent<UILoading>();
    bar.SetActive(false);
    overlay.progressPanel = RefTo(panel.AddComponent<UIProgressPanelController>());
    overlay.progress2 = RefTo(bar);
    overlay.loading1 = RefTo(group);
}

// Carries the scene flow; GlobalData keeps it across scenes.
void SceneManagerObject() {
    GameObject& go = AddObject("SceneManager");
    go.AddComponent<GlobalData>();
    go.AddComponent<ZQSceneManager>();
    LoadingOverlay(go, go.AddComponent<ZQLoadingManager>());
}

// Keeps itself across scenes; carries the game's one listener.
void AudioManagerObject() {
    GameObject& go = AddObject("AudioManager");
    go.AddComponent<EkAudioManager>();
    go.AddComponent<engine::AudioListener>();
}

struct BootObject {
    std::string_view name;
    void (*build)();
};

constexpr BootObject kBootObjects[] = {
    {"SceneManager", SceneManagerObject},
    {"AudioManager", AudioManagerObject},
};

}  // namespace

void PlaceBootObjects() {
    for (const BootObject& object : kBootObjects)
        if (!GameObject::Find(object.name)) object.build();
}

}  // namespace assets
