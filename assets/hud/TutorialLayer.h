#pragma once
// The tutorial's layer of a scene with lessons: the driver, its controller with the dialogue
// panel, tap catcher, arrow, hand, dark background and danger text, and the lesson scripts.
class GameUIHandler;
class GamePlayManager;
class Tutorial;

namespace assets::hud {

// The play scene's layer: the in-game lessons, pointing at the HUD's parts.
Tutorial& AddPlayTutorial(GameUIHandler& hud, GamePlayManager& controller);
// The main menu's layer: the booster lesson over the pre-game dialog.
Tutorial& AddMenuTutorial();

}  // namespace assets::hud
