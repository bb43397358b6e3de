/*
 * Loads the level editor scene into a test world and checks the machines it builds, the touch tool
 * that moves and turns them, table loading, the read-back of edits and the registry that runs a
 * chosen set. Most tests share one fixture, which registers the game, loads the scene and steps
 * two frames before it looks the editor up. Touches are injected as pointer events in screen
 * points, so the camera's mapping takes part in each drag. The config tables are static and
 * outlive a world, so they are dropped when a test ends.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "data/ConfigManager.h"
#include "data/ConfigShop.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ScreenCapture.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "play/editor/LevelEditBehavior.h"
#include "play/editor/MachineManager.h"
#include "play/editor/TestSpam.h"
#include "tests/play/machines/MachineFixture.h"

namespace machines_test {
namespace {

struct Editor {
    Editor() {
        tavimor::RegisterAll();
        // Set ahead of the load, so the scene meets a portrait screen of 540 by 960 from its first
        // frame.
        engine::Screen::SetSize(540, 960);
        engine::SceneManager::LoadScene("Scene_LevelEditor");
        tw.Step(2);
        editor = engine::GameObject::Find("LevelEditor")->GetComponent<LevelEditBehavior>();
    }
    // Static tables would otherwise carry over into the next test. This body runs before the
    // members are destroyed, so the world is still there while the tables go.
    ~Editor() {
        ConfigManager::Reset();
        ZQConfigManager::configMachine.reset();
        ZQConfigManager::configPattern.reset();
        ZQConfigManager::configLevel.reset();
    }
    // Searches the controller's list by table id, passing over empty entries and machines without
    // data. The first match wins, and null means that no machine has the id. The list keeps
    // ownership of the result.
    MachineHandler* Direct(int id) const {
        for (const auto& m : editor->machineController->machines)
            if (m && m->data && m->data->id == id) return m.get();
        return nullptr;
    }
    engine::Vector2 Screen(const engine::Vector3& world) const {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A finger drag from `from` to `to` (screen points) in a few moves.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        auto& input = engine::InputSystem::Current();
        input.InjectPointerDown(from);
        // The press gets a frame of its own, so it is handled before the first move arrives.
        tw.Step();
        for (int i = 1; i <= 4; ++i) {
            // The cast keeps the division in floats: the moves land at 25, 50, 75 and 100 percent
            // of the way, where integers would give 0 for the first three. The last move thus
            // reaches `to` before the release.
            input.InjectPointerMove(from + (to - from) * (static_cast<float>(i) / 4));
            tw.Step();
        }
        input.InjectPointerUp(to);
        tw.Step();
    }

    // As a member it is built before the constructor's body runs, so the scene has a world to load
    // into.
    engine::TestWorld tw;
    LevelEditBehavior* editor = nullptr;
};

TEST(LevelEditorTest, TheSceneShowsTheFirstLevelsMachinesOnItsBackground) {
    Editor f;
    ASSERT_TRUE(f.editor);
    EXPECT_TRUE(f.editor->isLoad);
    EXPECT_EQ(f.editor->machineController->GetMachinesId(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(f.editor->bg->transform().children().size(), 1u);
    EXPECT_FALSE(f.editor->machineController->patterns.empty());
    EXPECT_FALSE(f.tw.log().Contains(engine::LogLevel::Error, "Instantiate"));
    // Each machine stands at its table position, turned to its first angle.
    MachineHandler* m = f.Direct(2);
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->transform().position().x, m->data->posX, 1e-4);
    EXPECT_NEAR(m->transform().position().y, m->data->posY, 1e-4);
}

TEST(LevelEditorTest, TheTouchToolMovesAMachineAndTurnsItByItsHandle) {
    Editor f;
    MachineHandler* m = f.Direct(2);
    ASSERT_TRUE(m);
    const engine::Vector3 start = m->transform().position();
    const engine::Vector3 target{-3, -8, 0};
    f.Drag(f.Screen(start), f.Screen(target));
    EXPECT_NEAR(m->transform().position().x, target.x, 0.05);
    EXPECT_NEAR(m->transform().position().y, target.y, 0.05);

    // The handle above the machine, dragged to its right: the machine turns to face it.
    const engine::Vector3 handle = m->transform().Find("Handle")->position();
    // The handle is a child of the machine, so its position had to be read after the first drag.
    // This drag ends at (0, -8), straight to the right of the machine at (-3, -8), which makes the
    // expected up direction (1, 0).
    const engine::Vector3 right{target.x + 3, target.y, 0};
    f.Drag(f.Screen(handle), f.Screen(right));
    const engine::Vector3 up = m->transform().up();
    EXPECT_NEAR(up.x, 1, 0.05);
    EXPECT_NEAR(up.y, 0, 0.05);
    EXPECT_NEAR(m->transform().position().x, target.x, 0.05);  // turning does not move it
}

TEST(LevelEditorTest, AMachineOnThePlayFieldSwitchesTheTouchToolsColliderOff) {
    Editor f;
    MachineHandler* m = f.Direct(2);
    ASSERT_TRUE(m && TestSpam::instance && TestSpam::instance->_collider);
    const engine::Collider2D& tool = *TestSpam::instance->_collider;
    // Three units under the lower edge of the view, so the machine counts as off the field.
    const engine::Vector3 below{0, LaunchPhysics::kViewBottom - 3, 0};
    f.Drag(f.Screen(m->transform().position()), f.Screen(below));
    f.tw.Step(3);
    EXPECT_TRUE(tool.enabled());
    f.Drag(f.Screen(below), f.Screen({0, -4, 0}));
    f.tw.Step(3);
    EXPECT_FALSE(tool.enabled()) << "the machine is on the field";
    // This drag starts while the tool's collider is off and still has to carry the machine back
    // out, or the collider would not come on again.
    f.Drag(f.Screen({0, -4, 0}), f.Screen(below));
    f.tw.Step(3);
    EXPECT_TRUE(tool.enabled());
}

TEST(LevelEditorTest, TheTouchToolLoadsTheSecondFrameworksTables) {
    Editor f;
    EXPECT_TRUE(ConfigManager::configShop) << "loaded when the tool was created";
    std::shared_ptr<ConfigShop> table;
    TestSpam::LoadDataConfig(table, {"Config/ConfigShop"});
    ASSERT_TRUE(table);
    EXPECT_EQ(f.tw.log().Count(engine::LogLevel::Warning, "Config loaded:" + table->GetName()), 1);
    // The pointer must stay set after the failure, since the expected message is built from its
    // name.
    TestSpam::LoadDataConfig(table, {""});  // a failure is logged, the caller goes on
    EXPECT_TRUE(f.tw.log().Contains(engine::LogLevel::Error,
                                    "Load Config Error:" + table->GetName() + ", "));
}

TEST(LevelEditorTest, EditsAreReadBackAndReloadsStartFromTheRecord) {
    Editor f;
    f.Direct(1)->Remove();
    f.tw.Step();
    // Writes the machines still standing into the level's data: with 1 removed, the list reads 2,
    // 3, 4.
    f.editor->AddMachines();
    EXPECT_EQ(f.editor->data->machines, (std::vector<int>{2, 3, 4}));
    // Taken before the reload, so that patterns added on top of the old ones would show up as a
    // larger count.
    const std::size_t patterns = f.editor->machineController->patterns.size();
    f.editor->Reload();
    EXPECT_EQ(f.editor->machineController->patterns.size(), patterns);  // not appended
    f.editor->UnloadLevel();
    EXPECT_FALSE(f.editor->isLoad);
    EXPECT_TRUE(f.editor->machineController->machines.empty());
    // A level without a record is an empty level on background 1.
    const LevelData none(999);
    EXPECT_TRUE(none.machines.empty());
    EXPECT_EQ(none.bg, Background::Bg1);
}

TEST(LevelEditorTest, TheMachineRegistryRunsAChosenSet) {
    Editor f;
    MachineManager registry;
    for (int id : {1, 2, 3, 4})
        registry.machineHandlerList[id] = f.Direct(id);
    // Id 7 is not in the registry and is passed over, which leaves 2 playing machines out of 3
    // ids.
    registry.SetIsPlaying({2, 4, 7});
    EXPECT_EQ(registry.isPlayingMachine.size(), 2u);
    EXPECT_TRUE(f.Direct(2)->isRun);
    EXPECT_TRUE(f.Direct(4)->isRun);
    EXPECT_FALSE(f.Direct(1)->isRun);
    // Lets the running machines count some time, so the 0 expected after the stop shows a real
    // reset.
    f.tw.StepSeconds(1);
    registry.StopIsPlaying();
    EXPECT_FALSE(f.Direct(2)->isRun);
    EXPECT_EQ(f.Direct(2)->time, 0);
}

}  // namespace
}  // namespace machines_test

namespace machines_test {
namespace {

TEST(LevelEditorTest, TheEditorsFrameShowsItsMachines) {
    engine::TestWorld tw;
    tavimor::RegisterAll();
    auto window = tw.OpenOffscreenWindow();
    if (!window) GTEST_SKIP() << "no off-screen video driver";
    engine::SceneManager::LoadScene("Scene_LevelEditor");
    tw.Step(3);
    const auto frame = engine::ScreenCapture::Capture(tw.world());
    ASSERT_TRUE(frame.has_value());
    if (const char* dir = std::getenv("TAVIMOR_FRAMES"))
        frame->SavePng(std::filesystem::path(dir) / "editor.png");
    // The four machines stand in a row near the bottom, darker than the background.
    const engine::Vector3 s =
        engine::Camera::main()->WorldToScreenPoint({-1.5f, LaunchPhysics::kCameraCenterY - 11, 0});
    // Screen points count y from the bottom and image rows from the top, so the row is flipped: y
    // = 0 reads row height - 1.
    const auto machine =
        frame->At(static_cast<int>(s.x), frame->height - 1 - static_cast<int>(s.y));
    // The sum of the three channels stays under 420, an average below 140 each.
    EXPECT_LT(machine.r + machine.g + machine.b, 3 * 140);
    // There is no Editor here to drop the tables, so the test does it itself.
    ZQConfigManager::configMachine.reset();
    ZQConfigManager::configPattern.reset();
    ZQConfigManager::configLevel.reset();
}

}  // namespace
}  // namespace machines_test
