#include "assets/templates/BootObjects.h"

#include "app/EkAudioManager.h"
#include "app/GlobalData.h"
#include "app/ZQLoadingManager.h"
#include "app/ZQSceneManager.h"
#include "assets/builders/Builders.h"
#include "data/Achievement.h"
#include "data/NotificationManager.h"
#include "data/ProfileManager.h"
#include "data/StaminaCounter.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/CanvasGroup.h"
#include "online/messages/MessageProcess.h"
#include "online/messages/NetworkConfigComp.h"
#include "online/services/FBManager.h"
#include "assets/templates/ParticleTemplates.h"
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
    // The sliding bar shown on every load but the boot's, with its own caption above it.
    GameObject& bar =
        AddUiNode(canvas, "Progress2", {{0.15f, 0}, {0.85f, 0}, {0.5f, 0}, {0, 120}, {0, 24}});
    AddPanel(bar, "Track", engine::Color(0.2f, 0.22f, 0.32f, 1));
    AddPanel(bar, "LoadingSlider", engine::Color(0.45f, 0.75f, 1, 1),
             Anchors::At({0, 0.5f}, {120, 24}));
    AddText(bar, "Caption", "Loading...", 28, Anchors::At({0.5f, 1}, {300, 40}, {0, 50}));
    bar.AddComponent<UILoading>();
    bar.SetActive(false);
    overlay.progressPanel = RefTo(panel.AddComponent<UIProgressPanelController>());
    overlay.progress2 = RefTo(bar);
    overlay.loading1 = RefTo(group);
}

// Carries the scene flow; GlobalData keeps it across scenes.
void SceneManagerObject(const char* name) {
    GameObject& go = AddObject(name);
    go.AddComponent<GlobalData>();
    go.AddComponent<ZQSceneManager>();
    LoadingOverlay(go, go.AddComponent<ZQLoadingManager>());
}

// Keeps itself across scenes; carries the game's one listener.
void AudioManagerObject(const char* name) {
    GameObject& go = AddObject(name);
    go.AddComponent<EkAudioManager>();
    go.AddComponent<engine::AudioListener>();
}

// A root object carrying one manager that keeps its own object across scenes.
template <typename T>
void Manager(const char* name) {
    AddObject(name).AddComponent<T>();
}

struct BootObject {
    const char* name;
    void (*build)(const char* name);
};

constexpr BootObject kBootObjects[] = {
    {"SceneManager", SceneManagerObject},
    {"AudioManager", AudioManagerObject},
    {"ParticleManager", ParticleManagerObject},
    {"StaminaCounter", Manager<StaminaCounter>},
    {"NetworkConfig", Manager<NetworkConfigComp>},
    {"MessageProcess", Manager<MessageProcess>},
    {"FBManager", Manager<FBManager>},
    {"ProfileManager", Manager<ProfileManager>},
    {"NotificationManager", Manager<NotificationManager>},
    {"AchievementManager", Manager<Achievement>},
};

}  // namespace

void PlaceBootObjects() {
    for (const BootObject& object : kBootObjects)
        if (!GameObject::Find(object.name)) object.build(object.name);
}

}  // namespace assets
