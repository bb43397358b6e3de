#include "app/ZQScenes.h"
#include "assets/builders/Builders.h"
#include "assets/hud/Hud.h"
#include "assets/hud/TutorialLayer.h"
#include "assets/scenes/PlayFieldFloor.h"
#include "assets/scenes/Scenes.h"
#include "data/ObjectPoolManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "play/GamePlayManager.h"
#include "play/ScreenEffectManager.h"
#include "play/ZQInputController.h"
#include "play/ZQPlayerController.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/tween/MyTweenPosition.h"
#include "world/effects/CameraEffect.h"
#include "play/machines/LaunchPhysics.h"
#include "assets/scenes/BossBar.h"
#include "assets/scenes/MachineSceneObjects.h"
#include "play/BackgroundContainer.h"
#include "play/machines/MachineContainer.h"

namespace assets::scenes {
namespace {

using engine::GameObject;

// The parent of every bottle and animal; the pool parks and hands out objects here, so it
// sits at the origin and local positions are world positions.
GameObject& AddBottleContainer() {
    GameObject& container = AddObject("BottleContainer");
    container.AddComponent<ObjectPoolManager>();
    return container;
}

// The finger trail, with the sparkles that play while a finger is down.
engine::TrailRenderer& AddTrail() {
    GameObject& go = AddObject("Trail");
    auto& trail = go.AddComponent<engine::TrailRenderer>();
    trail.time = 0.15f;
    trail.startWidth = 0.35f;
    trail.endWidth = 0.05f;
    trail.startColor = engine::Color(1, 1, 1, 0.9f);
    trail.endColor = engine::Color(0.6f, 0.8f, 1, 0);
    // Fine, quick sparks: the system's defaults are palm-sized balls that drift for seconds.
    auto& sparkles = AddChild(go, "Sparkles").AddComponent<engine::ParticleSystem>();
    auto& spark = sparkles.main();
    spark.playOnAwake = false;
    spark.startLifetime = 0.3f;
    spark.startSpeed = 1.5f;
    spark.startSize = 0.12f;
    spark.startColor = engine::Color(0.85f, 0.95f, 1, 0.9f);
    spark.maxParticles = 40;
    sparkles.emission().rateOverTime = 40;
    go.SetActive(false);
    return trail;
}

// The touch surface (layer 9) the fingers go down on and move over, and the player
// controller the finger events reach.
void AddTouchInput(GameObject& container) {
    GameObject& go = AddObject("InputController");
    go.SetLayer(ZQInputController::kTouchLayer);
    const float w = LaunchPhysics::kViewHalfWidth * 2 + 4,
                h = LaunchPhysics::kViewHalfHeight * 2 + 4;
    go.transform().SetPosition({0, LaunchPhysics::kCameraCenterY, 0});
    go.AddComponent<engine::BoxCollider>().SetSize({w, h, 0.1f});
    auto& player = go.AddComponent<ZQPlayerController>();
    player.bottleContainner = RefTo(container);
    player.trail = RefTo(AddTrail());
    go.AddComponent<ZQInputController>().playerControllers.emplace_back(&player);
}

// The full-screen flash of a lightning strike, hidden at rest.
void AddScreenEffects() {
    GameObject& go = AddObject("ScreenEffectManager");
    auto& flash = AddCanvas("LightingFlash", 50);
    AddPanel(flash.gameObject(), "Flash", engine::Color(1, 1, 0.85f, 0.7f));
    flash.gameObject().SetActive(false);
    go.AddComponent<ScreenEffectManager>().lightingEffect = RefTo(flash.gameObject());
}

// The camera hangs under a shake layer at local zero: bomb crashes and combos play the layer's
// position tween, whose targets are offsets from that rest (times the shake's strength). A
// bomb's shake reaches the camera effect's bound: the side machines stand a little more than
// that beyond the view.
void AddShakingCamera() {
    engine::Camera& camera = AddPlayCamera();
    GameObject& rig = AddObject("CameraRig");
    rig.transform().SetPosition(camera.transform().position());
    GameObject& layer = AddChild(rig, "CameraShake");
    auto& tween = layer.AddComponent<MyTweenPosition>();
    tween.isLocalTransform = true;
    tween.duration = 0.15f;
    constexpr float k = CameraEffect::kMaxOffset;
    tween.sequances = {{k, 0, 0}, {-k, k / 2, 0}, {k / 2, -k, 0}, {0, 0, 0}};
    camera.transform().SetParent(&layer.transform(), false);
    camera.transform().SetLocalPosition({});
    camera.gameObject().AddComponent<CameraEffect>().animator = RefTo(tween);
}

}  // namespace

// The level: camera, field floor, bottle container, touch input, the level controller and
// what it drives.
void Scene_ActionPhase() {
    AddGuard();
    AddShakingCamera();
    AddPlayFieldFloor();
    GameObject& container = AddBottleContainer();
    AddTouchInput(container);
    AddScreenEffects();
    auto& controller = AddObject("GamePlayManager").AddComponent<GamePlayManager>();
    const PlayMachines launch = AddPlayMachines();
    controller.machineController = RefTo(*launch.machines);
    controller.bg = RefTo(*launch.background);
    controller.uiContainer = RefTo(hud::AddGameHud());
    AddPopupCanvas(ZQScenes::MainGame);
    controller.boss = RefTo(AddBossBar());
    // The tutorial driver stays even when no lesson runs: machines and the HUD consult it.
    hud::AddPlayTutorial(*controller.uiContainer, controller);
}

}  // namespace assets::scenes
