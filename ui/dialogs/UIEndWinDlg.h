#pragma once
// The end-of-level dialog of the play scene, for wins and losses: the score, the combo bonus
// and their total with a run of stamps. Continue pays the total out as coins through the
// coin-flow popup, which returns to the main menu; Replay and Next start a level again while
// the player has a life. A won level gives back the life its start spent and moves the
// reached level on; the progress is recorded once per showing, by whichever button comes
// first.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Label.h"
#include "ui/UIPopup.h"

class MyTweenPosition;
class UIObjectShowEffect;

class UIEndWinDlg : public UIPopup {
  public:
    static constexpr float DELAY = 0.2f;

    engine::Ref<engine::Label> levelRw;
    engine::Ref<engine::Label> levelBouns;
    engine::Ref<engine::Label> total;
    // The result line: "Level complete!" or "Level failed".
    engine::Ref<engine::Label> title;
    std::vector<engine::Ref<UIObjectShowEffect>> showEffect;
    engine::Ref<MyTweenPosition> tw;
    int coinReward = 0;
    int gemReward = 0;
    int staminaReward = 0;
    bool isPress = false;
    // The level just played was won (score target and missions met, no bomb).
    bool won = false;

    void Show() override;
    void Shown() override;
    void NewScoreShow();
    engine::Routine Showing();

    void OnContinueClick();
    void OnReplayClick();
    void OnNextLevelClick();
    void FacebookClick() {}

    // Whether the level of the current controller counts as won.
    static bool LevelWon();

  private:
    void RecordProgress();
    void StartLevel(int level);
    bool progressRecorded_ = false;
    bool leaving_ = false;
};
