#pragma once
// The lives dialog of the main menu: the life count, the time to the next life, and a refill
// (free) when no life is left that ends in the pre-game dialog.
#include "data/StaminaCounter.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/UIPopup.h"

class UIMoreLive : public UIPopup {
  public:
    using Close = engine::Event<>;
    inline static Close closeEvt;

    engine::Ref<engine::Button> btnRefill;
    engine::Ref<engine::Button> btnSendLive;
    engine::Ref<engine::Label> timeLb;
    engine::Ref<engine::Label> liveLb;
    engine::Ref<engine::Label> refillCost;
    bool refill = false;

    void Show() override;
    void OnClickRefill();
    void OnGoHome();
    void OnClickAskFriend() {}
    void OnClickSendLife() {}
    void ActiveCloseEvt();

    void UpdateTimeLb(StaminaCounter::TimeSpan ts);
    void UpLifeLb();
    void FullTimeLable();

  private:
    void GrowLabels();
    void PlayHeart();
    static void OpenPreGame();
    bool subscribed_ = false;
    bool refilling_ = false;
};
