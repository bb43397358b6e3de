#include <algorithm>
#include <string>

#include "app/ZQSceneManager.h"
#include "assets/builders/Builders.h"
#include "assets/scenes/MachineSceneObjects.h"
#include "assets/scenes/Scenes.h"
#include "assets/templates/MachineTemplates.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TrailRenderer.h"
#include "play/BackgroundContainer.h"
#include "play/editor/LevelEditBehavior.h"
#include "play/editor/TestSpam.h"
#include "play/machines/LaunchPhysics.h"
#include "play/machines/MachineContainer.h"

namespace assets::scenes {
namespace {

// The level asked for with the scene (a level number), else the first.
int RequestedLevel() {
    if (!ZQSceneManager::IsInstanceValid()) return 1;
    const engine::Value& param = ZQSceneManager::Instance()->param;
    return param.IsInt() && param.AsInt() > 0 ? static_cast<int>(param.AsInt()) : 1;
}

TestSpam& AddTouchTool() {
    auto& go = AddObject("TouchTool");
    go.AddComponent<engine::BoxCollider2D>();
    auto& trailObject = AddChild(go, "Trail");
    auto& trail = trailObject.AddComponent<engine::TrailRenderer>();
    trail.time = 0.2f;
    trail.startWidth = 0.3f;
    trail.endWidth = 0;
    auto& tool = go.AddComponent<TestSpam>();
    tool.trail = &trail;
    auto& gestures = engine::GestureRecognizer::Current();
    engine::Ref<TestSpam> ref(&tool);
    gestures.drag.Add(tool, [ref](const engine::DragGesture& g) { ref->OnDrag(g); });
    gestures.fingerMotion.Add(tool,
                              [ref](const engine::FingerMotionEvent& e) { ref->OnFingerMove(e); });
    gestures.tap.Add(tool, [ref](const engine::TapGesture& g) { ref->OnTap(g); });
    return tool;
}

void AddControls(LevelEditBehavior& editor) {
    auto& canvas = AddCanvas("EditorCanvas", 10);
    auto& bar =
        AddPanel(canvas.gameObject(), "Bar", engine::Color(0, 0, 0, 0.5f), Anchors::Top(90));
    auto& label = AddText(bar.gameObject(), "Level", "", 30, Anchors::Center({200, 60}));
    engine::Ref<LevelEditBehavior> ed(&editor);
    engine::Ref<engine::Label> text(&label);
    auto show = [ed, text](int delta) {
        const int next = std::max(1, (ed->data ? ed->data->level : ed->startLevel) + delta);
        ed->UnloadLevel();
        ed->LoadLevel(next);
        text->text = "Level " + std::to_string(next);
    };
    AddButton(bar.gameObject(), "Prev", "<", Anchors::At({0, 0.5f}, {80, 60}, {60, 0}),
              [show] { show(-1); });
    AddButton(bar.gameObject(), "Next", ">", Anchors::At({1, 0.5f}, {80, 60}, {-60, 0}),
              [show] { show(1); });
    AddButton(bar.gameObject(), "Reload", "R", Anchors::At({0, 0.5f}, {80, 60}, {150, 0}),
              [show] { show(0); });
    label.text = "Level " + std::to_string(editor.startLevel);
}

}  // namespace

// The level editor: a level's background and machines, to be dragged and turned with the
// touch tool.
void Scene_LevelEditor() {
    // The play view widened to take in the machines below and beside it.
    AddMainCamera(12).transform().SetPosition({0, LaunchPhysics::kCameraCenterY, -10});
    // The machines' contact hooks look for this object's name: it covers the play view, so a
    // machine dragged onto the field switches the touch tool's collider off until it leaves.
    auto& field = AddObject("GamePlayManager");
    field.SetLayer(assets::MachineLayer());
    field.transform().SetPosition({0, LaunchPhysics::kCameraCenterY, 0});
    auto& area = field.AddComponent<engine::BoxCollider2D>();
    area.SetSize({2 * LaunchPhysics::kViewHalfWidth, 2 * LaunchPhysics::kViewHalfHeight});
    area.SetIsTrigger(true);
    BackgroundContainer& bg = AddBackgroundContainer();
    MachineContainer& machines = AddMachineContainer();
    auto& editor = AddObject("LevelEditor").AddComponent<LevelEditBehavior>();
    editor.machineController = &machines;
    editor.bg = &bg;
    AddTouchTool();
    editor.startLevel = RequestedLevel();
    AddControls(editor);
}

}  // namespace assets::scenes
