#pragma once
// Buys a pack of one booster for coins, then goes back to the dialog it came from.
#include "data/ConfigBooster.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "records/Booster.h"
#include "ui/UIPopup.h"

class UIRequireItem;

class UIBuyBooster : public UIPopup {
  public:
    Booster type = Booster::BombShield;
    engine::Ref<UIRequireItem> itemIcon;
    engine::Ref<engine::Label> priceLbl;
    engine::Ref<engine::Label> nameLbl;
    engine::Ref<engine::Label> des;
    const ConfigBoosterItem* config = nullptr;

    void Show() override;
    void Shown() override { isCompleted = true; }
    void LoadBoosterInfo(Booster booster);
    void BuyBooster();
    void CloseDialog();

  private:
    // Set once a purchase or the close has sent the dialog back; a second tap before the
    // slide ends does nothing.
    bool leaving_ = false;
};
