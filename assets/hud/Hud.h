#pragma once
// The in-game HUD of the play scene, one builder per piece. The play scene calls AddGameHud
// once its camera exists; the pieces fill the HUD's fields as they are placed.
#include "engine/core/GameObject.h"

class GameUIHandler;

namespace assets::hud {

// The HUD canvas with every piece, under a GameUIHandler.
GameUIHandler& AddGameHud();

// The pieces, each placed under `canvas` and wired into `hud`.
void AddTopBar(engine::GameObject& canvas, GameUIHandler& hud);
void AddMissionRow(engine::GameObject& canvas, GameUIHandler& hud);
void AddBottomBar(engine::GameObject& canvas, GameUIHandler& hud);
void AddBanners(engine::GameObject& canvas, GameUIHandler& hud);
void AddOverlays(engine::GameObject& canvas, GameUIHandler& hud);
void AddComboTexts(engine::GameObject& canvas, GameUIHandler& hud);
void AddSkipMarkers(engine::GameObject& canvas, GameUIHandler& hud);
void AddItemVisuals(engine::GameObject& canvas, GameUIHandler& hud);

}  // namespace assets::hud
