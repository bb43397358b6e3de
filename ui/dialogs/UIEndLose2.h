#pragma once
// The continue offer after a loss: the price (coins, growing with the losses of the level),
// what a continue gives, the missions still open and, from the second loss on, bonus
// boosters. Yes pays and continues; No goes to the retry dialog, or without lives to the menu.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "records/Booster.h"
#include "ui/UIPopup.h"

class UIMissionLost;

class UIEndLose2 : public UIPopup {
  public:
    engine::Ref<UIMissionLost> missionRequire;
    engine::Ref<engine::Label> priceTxt;
    engine::Ref<engine::Label> liveNoti;
    engine::Ref<engine::GameObject> bonus;
    engine::Ref<engine::Transform> bonusGrid;
    std::vector<Booster> bonusItem;
    int price = 0;

    void Show() override;
    void OnYesClick();
    void OnNoClick();

    static int Price(int numLose) { return numLose * 3 + 6; }

  private:
    void AddBonus(Booster booster);
    bool leaving_ = false;
};
