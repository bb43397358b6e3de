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

constexpr engine::Color kVeil(0.05f, 0.05f, 0.1f, 1);
// The loading bar's share of the screen's width, centred.
constexpr float kBarSpan = 0.7f;

// The stripes of the loading bar: wider than the bar by more than the slide, so the bar's
// window stays full while they move; the caps in the veil's colour hide what sticks out.
GameObject& SlidingStripes(GameObject& bar) {
    constexpr float kOverhang = 140;
    constexpr float kPeriod = 28;
    GameObject& lane = AddUiNode(bar, "Lane", Anchors::At({0, 0.5f}, {0, 0}));
    const float width = kReferenceScreen.x * kBarSpan + kOverhang;
    auto& slider = AddPanel(lane, "LoadingSlider", engine::Color(0.22f, 0.45f, 0.85f, 1),
                            {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {width, 18}});
    for (int i = 0; i * kPeriod < width; ++i)
        AddPanel(slider.gameObject(), "Stripe", engine::Color(0.5f, 0.8f, 1, 1),
                 {{0, 0}, {0, 1}, {0, 0.5f}, {i * kPeriod, 0}, {kPeriod / 2, 0}});
    AddPanel(bar, "CapLeft", kVeil, {{0, 0}, {0, 1}, {1, 0.5f}, {0, 0}, {kOverhang + 20, 0}});
    AddPanel(bar, "CapRight", kVeil, {{1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {kOverhang + 20, 0}});
    return slider.gameObject();
}

// A thin light frame around the bar's window, drawn over the stripes.
void BarFrame(GameObject& bar) {
    const engine::Color edge(0.75f, 0.85f, 1, 1);
    AddPanel(bar, "EdgeTop", edge, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {4, 2}});
    AddPanel(bar, "EdgeBottom", edge, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {4, 2}});
    AddPanel(bar, "EdgeLeft", edge, {{0, 0}, {0, 1}, {1, 0.5f}, {0, 0}, {2, 0}});
    AddPanel(bar, "EdgeRight", edge, {{1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {2, 0}});
}

// The overlay drawn above every scene: a dark veil whose alpha is the fade, the progress
// panel with its caption, and the sliding bar.
void LoadingOverlay(GameObject& manager, ZQLoadingManager& overlay) {
    GameObject& canvas = AddUiNode(manager, "LoadingCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 1000;
    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    AddPanel(canvas, "Veil", kVeil);
    GameObject& panel = AddUiNode(canvas, "ProgressPanel");
    auto& caption = AddText(panel, "Caption", "Loading...", 28);
    // The sliding bar shown on every load but the boot's, with its own caption above it.
    GameObject& bar =
        AddUiNode(canvas, "Progress2",
                  {{(1 - kBarSpan) / 2, 0}, {(1 + kBarSpan) / 2, 0}, {0.5f, 0}, {0, 120}, {0, 24}});
    AddPanel(bar, "Track", engine::Color(0.12f, 0.13f, 0.22f, 1));
    GameObject& slider = SlidingStripes(bar);
    BarFrame(bar);
    AddText(bar, "Caption", "Loading...", 28, Anchors::At({0.5f, 1}, {300, 40}, {0, 50}));
    bar.AddComponent<UILoading>().LoadingSlider = RefTo(slider);
    bar.SetActive(false);
    auto& progress = panel.AddComponent<UIProgressPanelController>();
    progress.caption = RefTo(caption);
    progress.scrollSlider = RefTo(bar);
    overlay.progressPanel = RefTo(progress);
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
