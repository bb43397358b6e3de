#pragma once
// The scene builders, one file each (assets/scenes/<Name>.cpp), listed in the scene table,
// and the pieces several scenes share.
#include <string_view>

#include "engine/core/GameObject.h"

namespace assets::scenes {

void Scene_Intro();
void Scene_Splash();
void Scene_Login();
void Scene_ComeBackMenu();
void Scene_ActionPhase();
void Scene_Inbox();
void Scene_Online();
void Scene_MainMenu();
void Scene_Gallery();
void Scene_Achievement();
void Scene_HighScore();
void Scene_Shop();
void Scene_Friend();
void Scene_LevelEditor();

// Sends a scene opened on its own (no "SceneManager") back to the title scene.
void AddGuard();
// The scene's UI canvas with its popup manager, holding the popups the scene table lists for
// `scene`.
engine::GameObject& AddPopupCanvas(std::string_view scene);
// The camera and the guard: all a scene not yet authored holds.
void Placeholder();

}  // namespace assets::scenes
