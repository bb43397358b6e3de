/*
 * Builds the pieces that the popup builders put their dialogs together from, each as child objects
 * of the object passed in. A builder calls AddDialogFrame first and hangs the other pieces on the
 * frame it returns. AddMissionPanel also fills the Refs of its UIMissionRequire, so the caller has
 * only the component to store.
 */
#include "assets/popups/DialogParts.h"

#include <string>

#include "assets/templates/UiPartTemplates.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/dialogs/UIMissionRequire.h"

namespace assets::popups {

DialogFrame AddDialogFrame(engine::GameObject& root, const std::string& title,
                           engine::Vector2 size) {
    DialogFrame parts;
    parts.frame = &AddRoundedPanel(root, "Frame", kDialogFrame, Anchors::Center(size)).gameObject();
    // An empty title adds no label and leaves parts.title null, so a caller may dereference it
    // only when it passed a text.
    if (!title.empty())
        parts.title = &AddText(*parts.frame, "Title", title, 44, Anchors::Top(70, 22),
                               engine::TextAnchor::MiddleCenter, kDialogGold);
    return parts;
}

engine::Button& AddFootButton(engine::GameObject& frame, std::string name, std::string caption,
                              float width, float x, std::function<void()> onClick,
                              const engine::Color& color, float lift) {
    auto& button = AddButton(frame, std::move(name), std::move(caption),
                             Anchors::At({0.5f, 0}, {width, kButtonHeight}, {x, lift}),
                             std::move(onClick), color);
    return button;
}

// The mission panel: the score target on the left, the missions in a row beside it.
UIMissionRequire& AddMissionPanel(engine::GameObject& parent, const Anchors& where) {
    auto& panel = AddRoundedPanel(parent, "Missions", kDialogInset, where);
    auto& missions = panel.gameObject().AddComponent<UIMissionRequire>();
    auto& score =
        AddUiNode(panel.gameObject(), "ScoreItem", Anchors::At({0, 0.5f}, {150, 100}, {10, 0}));
    AddText(score, "Caption", "Target", 24, Anchors::Top(30, 4), engine::TextAnchor::MiddleCenter,
            kDialogGold);
    missions.txtScore = RefTo(AddText(score, "Score", "0", 36, Anchors::Bottom(60, 4)));
    missions.scoreItem = RefTo(score);
    auto& row = AddUiNode(panel.gameObject(), "Grid", Anchors::At({1, 0.5f}, {260, 100}, {-10, 0}));
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 8;
    layout.childAlignment = engine::TextAnchor::MiddleLeft;
    missions.gridMission = RefTo(row.transform());
    // The item is a child of the panel and not of the row, so the layout group does not count it
    // among the missions. If the template yields no object, requireItem is left unset.
    if (auto* item = AddFromTemplate(kMissionItem, &panel.gameObject(), "MissionTemplate")) {
        item->SetActive(false);
        missions.requireItem = RefTo(*item);
    }
    return missions;
}

std::vector<engine::Ref<engine::Image>> AddBoosterSlots(engine::GameObject& frame, float y) {
    std::vector<engine::Ref<engine::Image>> slots;
    // Slot0 is centred at x -80 and Slot1 at 80; at 130 wide they cover -145 to -15 and 15 to 145,
    // which leaves a gap of 30.
    for (int i = 0; i < 2; ++i)
        slots.push_back(
            RefTo(AddRoundedPanel(frame, "Slot" + std::to_string(i), kDialogInset,
                                  Anchors::Center({130, 130}, {i == 0 ? -80.0f : 80.0f, y}))));
    return slots;
}

}  // namespace assets::popups
