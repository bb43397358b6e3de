#pragma once
// The score of the level being played, double score and combo bonuses. Lives for the whole
// process; level set-up resets it. Listeners subscribe with a token (or tied to their owner)
// and remove themselves, so replays do not pile them up.
#include "app/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"

class ScoreManager : public Singleton<ScoreManager> {
  public:
    using UpdateScoreWhenChange = engine::Event<int>;
    using UpdateScoreCheck = engine::Event<int>;
    using UpdateComboUI = engine::Event<int, bool, engine::Color>;

    static constexpr int MINIMUM_COMBO = 3;
    static constexpr int COMBO_BONUS_MULTIPLE = 1;
    static constexpr int FACTOR_MULTI_SCORE = 2;

    int bonusForCombo = 0;  // combo bonus earned in the level
    int gameScore = 0;
    float scorePercent = 1;
    // Raised with the new score on every change.
    UpdateScoreWhenChange changeScoreEvent;
    UpdateScoreCheck updateScoreCheck;
    bool isXScore = false;
    int comboScore = 1;  // size of the last combo reported
    int comboTargetNext = 0;
    UpdateComboUI changeComboEvent;
    int bonusCoin = 0;

    static ScoreManager& Instance() { return Singleton<ScoreManager>::Instance(); }

    // Score and bonus back to 0; listeners stay.
    void Init();
    int Score() const { return gameScore; }
    // Points actually added (0 while play is not running).
    int AddScore(int data, int combo);
    // A minus-bomb: 10 points off, not below 0.
    void MinusScore();
    // A closed combo; from MINIMUM_COMBO bottles up it shows the banner and earns a bonus.
    void UpdateCombo(int combo, engine::Vector3 pos);
    void ResetCombo() { comboScore = 1; }
    void MissTouch() {
        if (comboScore > 0) comboScore = 1;
    }
    void AddScoreBonus(float addPercent, float time) {
        if (scorePercent == 1) scorePercent = 1 + addPercent;
    }
    // Waits `time` seconds of game time; nothing applies the bonus yet.
    static engine::Routine WaitScoreBonus(float time);
    void setXScore(bool result) { isXScore = result; }

  private:
    void Changed();
};
