/*
 * Builds the launch machinery of the play scene as separate root objects and links them to one
 * another. AddPlayMachines runs the sequence: background, level machine container, the effect
 * container that points back at the level's, then the effect registry, which takes the effect
 * container and the frenzy overlay. The order goes from the object pointed at to its user. The two
 * effects that need a container are assembled on inactive objects and switched on last. The camera
 * is not part of that sequence and has its own function.
 */
#include "assets/scenes/MachineSceneObjects.h"

#include "assets/builders/Builders.h"
#include "assets/templates/MachineTemplates.h"
#include "engine/scene/Resources.h"
#include "play/BackgroundContainer.h"
#include "play/effects/EffectKinds.h"
#include "play/effects/FrenzyEffect.h"
#include "play/effects/ThrowEffect.h"
#include "play/machines/EffectContainer.h"
#include "play/machines/LaunchPhysics.h"
#include "play/machines/MachineContainer.h"
#include "play/machines/MachineHandler.h"

namespace assets::scenes {

engine::Camera& AddPlayCamera() {
    engine::Camera& camera = AddMainCamera(LaunchPhysics::kCameraOrthographicSize);
    // The camera stands at z -10 and the background at z 5, so the field at z 0 lies between them.
    camera.transform().SetPosition({0, LaunchPhysics::kCameraCenterY, -10});
    return camera;
}

MachineContainer& AddMachineContainer() {
    auto& root = AddObject("MachineController");
    auto& patterns = AddChild(root, "Patterns");
    auto& neon = AddChild(root, "NeonMachines");
    auto& machines = root.AddComponent<MachineContainer>();
    // Two separate parents, which keeps the neon machines apart from the level's patterns.
    machines.container = &patterns.transform();
    machines.machinesWhenNeon = &neon.transform();
    // The effect container below loads the same machine template, so a change to it affects both.
    machines.machinePrf = engine::Resources::Load<MachineHandler>(kMachineTemplate);
    machines.posPrf = engine::Resources::Load(kPosMarkerTemplate);
    return machines;
}

EffectContainer& AddEffectContainer(MachineContainer& level) {
    auto& root = AddObject("EffectMachineController");
    auto& patterns = AddChild(root, "EffectPatterns");
    auto& effects = root.AddComponent<EffectContainer>();
    effects.container = &patterns.transform();
    effects.machinePrf = engine::Resources::Load<MachineHandler>(kMachineTemplate);
    // This link back to the level's container is why that one has to be built first.
    effects.machineController = &level;
    return effects;
}

namespace {

// Adds a child object with one effect component and its starting timeEffect and Value. T must have
// both fields; the kinds that also need a container are set up by hand below.
template <typename T>
T& AddKind(engine::GameObject& registry, const char* name, float time, float value) {
    auto& kind = AddChild(registry, name).AddComponent<T>();
    // The effect table's rows replace these where it has one.
    kind.timeEffect = time;
    kind.Value = value;
    return kind;
}

}  // namespace

ThrowEffect& AddThrowEffect(EffectContainer& effects,
                            const std::vector<engine::GameObject*>& frenzyOverlay) {
    auto& root = AddObject("ThrowEffect");
    auto& registry = root.AddComponent<ThrowEffect>();
    // The list is kept in id order, so a new kind belongs at its id's place. Frenzy and
    // InitMachine are appended further down, after these five.
    registry.effects.emplace_back(&AddKind<ThrowDogEffect>(root, "ThrowDog", 10, 2));
    registry.effects.emplace_back(&AddKind<ScalingEffect>(root, "ScalingBottle", 6, 1.5f));
    registry.effects.emplace_back(&AddKind<FrozenEffect>(root, "FrozenClock", 5, 0.5f));
    registry.effects.emplace_back(&AddKind<LighttingEffect>(root, "Lighning", 0.5f, 0));
    registry.effects.emplace_back(&AddKind<BuffSpeedEffect>(root, "BuffSpeed", 5, 1.5f));
    // The frenzy loads its effect patterns when it wakes, so its container is set first.
    auto& frenzyObject = AddChild(root, "Frenzy");
    frenzyObject.SetActive(false);
    auto& frenzy = frenzyObject.AddComponent<FrenzyEffect>();
    frenzy.timeEffect = 8;
    frenzy.effectController = &effects;
    // Null parts are skipped, so an empty list, or one with gaps, is accepted.
    for (engine::GameObject* part : frenzyOverlay)
        if (part) frenzy.UI.emplace_back(part);
    // The frenzy wakes here, with its container and overlay already set; adding the component to
    // an active object would wake it too early.
    frenzyObject.SetActive(true);
    auto& initObject = AddChild(root, "InitMachine");
    // Same sequence as for the frenzy: the fields are filled while the object is inactive, and
    // switching it on comes last.
    initObject.SetActive(false);
    auto& init = initObject.AddComponent<InitMachineEffect>();
    init.timeEffect = 10;
    init.effectController = &effects;
    initObject.SetActive(true);
    registry.effects.emplace_back(&frenzy);
    registry.effects.emplace_back(&init);
    return registry;
}

BackgroundContainer& AddBackgroundContainer() {
    auto& root = AddObject("Background");
    root.transform().SetPosition({0, LaunchPhysics::kCameraCenterY, 5});
    return root.AddComponent<BackgroundContainer>();
}

engine::GameObject& AddFrenzyOverlay() {
    auto& canvas = AddCanvas("FrenzyOverlay", 5);
    AddPanel(canvas.gameObject(), "Tint", engine::Color(1, 0.55f, 0.1f, 0.18f));
    auto& band = AddPanel(canvas.gameObject(), "Band", engine::Color(0.9f, 0.3f, 0.1f, 0.8f),
                          Anchors::Top(90, 130));
    AddText(band.gameObject(), "Banner", "FRENZY!", 52);
    // Hides the tint, the band and the banner together, since they all sit under the canvas.
    canvas.gameObject().SetActive(false);
    return canvas.gameObject();
}

PlayMachines AddPlayMachines() {
    PlayMachines out;
    out.background = &AddBackgroundContainer();
    out.machines = &AddMachineContainer();
    // Needed here just to build the registry, so it is not part of the result; the object itself
    // stays in the scene.
    EffectContainer& effects = AddEffectContainer(*out.machines);
    AddThrowEffect(effects, {&AddFrenzyOverlay()});
    return out;
}

}  // namespace assets::scenes
