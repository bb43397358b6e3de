#pragma once
// A booster button of the pre-game and retry dialogs: the owned count, a check mark while it
// is chosen for the next game, and the buy dialog when none is owned.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "records/Booster.h"
#include "ui/UIPopup.h"

class BoosterItem : public engine::Behaviour {
  public:
    Booster type = Booster::BombShield;
    engine::Ref<engine::Label> amountLbl;
    int amount = 0;
    engine::Ref<engine::GameObject> check;
    engine::Ref<engine::GameObject> amountG;
    bool isSelected = false;
    engine::Ref<UIPopup> parrentDialog;

    int Amount() const { return amount; }
    void SetAmount(int value) { amount = value; }

    void Init(UIPopup* parentDlg, bool justIcon);
    void SetParrentDialog(UIPopup* dialog) { parrentDialog = engine::Ref<UIPopup>(dialog); }
    void Toggle();
    void AddAmount(Booster booster, int count);
    void OnClick();
};
