/*
 * Prepares an empty one-row grid below the top bar and gives the handler the grid and the widget
 * template to fill it with.
 */
#include "assets/builders/Builders.h"
#include "assets/hud/Hud.h"
#include "assets/templates/UiPartTemplates.h"
#include "engine/scene/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/hud/GameUIHandler.h"

namespace assets::hud {

// The objective under the top bar: the level's missions in a row, one widget each.
void AddMissionRow(engine::GameObject& canvas, GameUIHandler& hud) {
    auto& objective = AddUiNode(canvas, "Objective", Anchors::Top(84, 136));
    // The grid needs its own node: the play tutorial finds the objective as the grid's parent.
    auto& row = AddUiNode(objective, "Missions");
    auto& grid = row.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {110, 80};
    grid.spacing = {8, 0};
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    // Four missions take 4 * 110 + 3 * 8 = 464 of the 540-wide reference screen.
    grid.constraint = engine::GridConstraint::FixedRowCount;
    grid.constraintCount = 1;
    hud.requireGrid = RefTo(grid);
    if (engine::GameObject* proto = engine::Resources::Load(kMissionItem))
        hud.requireItemPrefab = engine::Ref<engine::GameObject>(proto);
}

}  // namespace assets::hud
