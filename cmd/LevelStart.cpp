#include "cmd/LevelStart.h"

#include "app/ZQSceneManager.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneManager.h"
#include "ui/MainSceneUI.h"
#include "ui/menus/SceneLoginUI.h"

namespace {
// Booting (intro, splash, title) takes a few seconds of play time; far more means it is stuck.
constexpr int kMaxBootFrames = 60 * 60;

bool SceneIs(const char* name) {
    return engine::SceneManager::GetActiveScene().name == name;
}
}  // namespace

void LevelStart::Frame() {
    if (stage_ == Stage::Started || stage_ == Stage::Failed) return;
    if (++frames_ > kMaxBootFrames)
        return Fail(stage_ == Stage::Menu ? "the main menu showed no level grid"
                                          : "the main menu was not reached");
    if (stage_ == Stage::Title) OnTitle();
    if (stage_ == Stage::Menu) OnMenu();
}

// The title loads the tables and the player record; Play opens the main menu.
void LevelStart::OnTitle() {
    if (!SceneIs("Scene_Login")) return;
    auto* title = engine::FindObjectOfType<SceneLoginUI>();
    if (!title) {
        // A title without its screen: load what it would, then go on to the menu.
        if (!loadingTables_ && ZQSceneManager::IsInstanceValid()) {
            loadingTables_ = true;
            ZQSceneManager::Instance()->StartRoutine(
                ZQConfigManager::Instance().LoadAll({}, false));
            UserData::Init();
        }
    }
    if (!ZQConfigManager::Instance().IsLoaded() || !UserData::instance) return;
    // No level table, no grid to press: say so now rather than wait for a grid that never comes.
    const auto& levels = ZQConfigManager::configLevel;
    if (!levels || !levels->HasData())
        return Fail("the tables are missing: no level table under " +
                    engine::Paths::ResourceRoot().string() +
                    " (set TAVIMOR_RESOURCES to the "
                    "folder that holds Config/)");
    stage_ = Stage::Menu;
    if (title)
        title->OnSingleClick();
    else if (ZQSceneManager::IsInstanceValid())
        ZQSceneManager::Instance()->LoadSceneWithLoading("Scene_MainMenu", engine::Value(), 0.0f);
}

// The level grid is built by the menu's first frame; its button for the level is pressed.
void LevelStart::OnMenu() {
    auto* menu = engine::FindObjectOfType<MainSceneUI>();
    if (!SceneIs("Scene_MainMenu") || !menu || !menu->levelPrfGrid) return;
    const auto& buttons = menu->levelPrfGrid->children();
    if (buttons.empty()) return;
    const std::string name = std::to_string(level_);
    for (engine::Transform* button : buttons) {
        if (button->gameObject().name() != name) continue;
        engine::Log::Info("Level " + name + " started from the level grid");
        stage_ = Stage::Started;
        menu->OnLevelClick(button->gameObject());
        return;
    }
    std::string levels;
    for (const engine::Transform* button : buttons)
        levels += (levels.empty() ? "" : ", ") + button->gameObject().name();
    Fail("the level table has no level " + name + "; its levels are " + levels);
}

void LevelStart::Fail(const std::string& why) {
    engine::Log::Error("--level " + std::to_string(level_) + ": " + why);
    stage_ = Stage::Failed;
    engine::Application::Quit();
}
