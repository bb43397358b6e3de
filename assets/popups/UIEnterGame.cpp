#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "assets/templates/UiPartTemplates.h"
#include "engine/scene/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/dialogs/UIEnterGameDlg.h"
#include "ui/dialogs/UIMissionRequire.h"
#include "ui/popups/UIPopupEffect.h"

namespace assets::popups {

// The mission panel: the score target on the left, the missions in a row beside it.
UIMissionRequire& AddMissionPanel(engine::GameObject& parent, const Anchors& where) {
    auto& panel = AddPanel(parent, "Missions", kDialogInset, where);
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
    if (auto* item = AddFromTemplate(kMissionItem, &panel.gameObject(), "MissionTemplate")) {
        item->SetActive(false);
        missions.requireItem = RefTo(*item);
    }
    return missions;
}

// The pre-game dialog: the mode, its objective, the level's target and missions, the booster
// slots, and Home and Play.
void UIEnterGame(engine::GameObject& root) {
    PlaceRect(root);
    auto& dialog = root.AddComponent<UIEnterGameDlg>();
    dialog.dialogName = UIPopupName::UIEnterGame;
    dialog.effect = RefTo<UIPopupEffect>(root.AddComponent<PopupEffectSideMove>());
    const DialogFrame parts = AddDialogFrame(root, "Classic", {480, 720});
    engine::GameObject& frame = *parts.frame;
    dialog.lblStage = RefTo(*parts.title);
    dialog.lbObjective = RefTo(AddText(frame, "Objective", "", 24, Anchors::Top(100, 100),
                                       engine::TextAnchor::MiddleCenter));
    dialog.missionRequire = RefTo(AddMissionPanel(frame, Anchors::Top(130, 220)));

    AddText(frame, "BoostersCaption", "Boosters", 28, Anchors::Top(40, 372),
            engine::TextAnchor::MiddleCenter, kDialogGold);
    dialog.unactiveBooster = engine::SpriteLibrary::Get("BoosterSlotEmpty");
    dialog.boosterBG = engine::SpriteLibrary::Get("BoosterSlot");
    for (int i = 0; i < 2; ++i) {
        auto& slot = AddPanel(frame, "Slot" + std::to_string(i), kDialogInset,
                              Anchors::At({0.5f, 1}, {130, 130}, {i == 0 ? -80.0f : 80.0f, -420}));
        dialog.gridBooster.push_back(RefTo(slot));
    }

    engine::Ref<UIEnterGameDlg> self = RefTo(dialog);
    AddFootButton(
        frame, "Home", "Home", 180, -110,
        [self] {
            if (self) self->OnGoHome();
        },
        kBackButton);
    AddFootButton(
        frame, "Play", "Play", 200, 100,
        [self] {
            if (self) self->OnPlay();
        },
        kGoButton);
}

}  // namespace assets::popups
