/*
 * Keeps one table that ties a scene's name to its builder function and the popups it holds.
 * RegisterScenes passes the names and builders to the SceneManager, while the lookups by name
 * serve code that needs an entry or its popups. The table is created on first use and stays
 * unchanged, so the pointers and spans handed out remain valid until the program ends.
 */
#include "assets/scenes/SceneTable.h"

#include <algorithm>
#include <string>

#include "app/ZQScenes.h"
#include "assets/scenes/Scenes.h"
#include "engine/scene/SceneManager.h"

namespace assets {
namespace {

using P = UIPopupName;

// Builder names do not match scene names one to one: MainMenu builds Scene_Login, while Map builds
// Scene_MainMenu.
const std::vector<SceneEntry>& Table() {
    static const std::vector<SceneEntry> table = {
        {ZQScenes::Intro, scenes::Scene_Intro, {}},
        {ZQScenes::Splash, scenes::Scene_Splash, {}},
        {ZQScenes::MainMenu, scenes::Scene_Login, {}},
        {ZQScenes::ComeBackMainMenu, scenes::Scene_ComeBackMenu, {}},
        {ZQScenes::MainGame,
         scenes::Scene_ActionPhase,
         {P::UIMission, P::UIPauseGame, P::UIQuitGame, P::UIEndLose, P::UIEndLose2, P::UIRetry,
          P::UIBuyBooster, P::UIEndWin, P::UIHUD}},
        {ZQScenes::Inbox, scenes::Scene_Inbox, {}},
        {ZQScenes::Online, scenes::Scene_Online, {}},
        {ZQScenes::Map,
         scenes::Scene_MainMenu,
         {P::UIEnterGame, P::UIBuyBooster, P::UISetting, P::UIMoreLive, P::UIDailyBonus, P::UIMail,
          P::UIGift}},
        {ZQScenes::Gallery, scenes::Scene_Gallery, {}},
        {ZQScenes::Achievement, scenes::Scene_Achievement, {}},
        {ZQScenes::HighScore, scenes::Scene_HighScore, {}},
        {ZQScenes::Shop, scenes::Scene_Shop, {}},
        {ZQScenes::Friend, scenes::Scene_Friend, {}},
        {ZQScenes::Test, scenes::Scene_LevelEditor, {}},
    };
    return table;
}

}  // namespace

std::span<const SceneEntry> SceneTable() {
    return Table();
}

// A linear search by exact name; with duplicate names the first entry would win.
const SceneEntry* FindScene(std::string_view name) {
    const auto& table = Table();
    auto it = std::find_if(table.begin(), table.end(),
                           [name](const SceneEntry& e) { return e.name == name; });
    return it == table.end() ? nullptr : &*it;
}

std::span<const UIPopupName> ScenePopups(std::string_view name) {
    const SceneEntry* entry = FindScene(name);
    // An unknown name and a scene without popups give the same empty span; FindScene tells them
    // apart.
    if (!entry) return {};
    return entry->popups;
}

// Has to run before a scene is loaded by name. The name is copied into a string because the table
// holds a view.
void RegisterScenes() {
    for (const SceneEntry& entry : Table())
        engine::SceneManager::RegisterScene(std::string(entry.name), entry.build);
}

}  // namespace assets
