/*
 * Keeps the level's running score and raises changeScoreEvent after points, a penalty or a combo
 * bonus. Points and penalties count only while play runs; updateScoreCheck is raised by AddScore
 * alone.
 */
#include "play/ScoreManager.h"

#include <string>

#include "engine/core/Log.h"
#include "play/GamePlayManager.h"
#include "play/PlayField.h"

namespace {
bool ScoringRuns() {
    const GamePlayManager* c = GamePlayManager::instance.get();
    return c && c->IsRunning();
}
}  // namespace

void ScoreManager::Init() {
    gameScore = 0;
    scorePercent = 1;
    comboScore = 1;
    bonusCoin = 0;
    bonusForCombo = 0;
}

void ScoreManager::Changed() {
    changeScoreEvent(gameScore);
}

int ScoreManager::AddScore(int data, int combo) {
    // This test also proves that the controller exists, which the next condition relies on.
    if (!ScoringRuns()) return 0;
    // With double score on and the star flag set, two scores of 10 add 10 and then 20. A negative
    // score is not doubled and leaves the flag set.
    if (data > 0 && GamePlayManager::instance->isXScore()) {
        // The first positive score of a period is the star bottle's own: not doubled.
        if (PlayField::StarNextBottle())
            PlayField::SetStarNextBottle(false);
        else
            data *= FACTOR_MULTI_SCORE;
    }
    gameScore += data;
    Changed();
    updateScoreCheck(gameScore);
    return data;
}

void ScoreManager::MinusScore() {
    if (!ScoringRuns()) return;
    gameScore = gameScore < 10 ? 0 : gameScore - 10;
    // The HUD and the boss bar follow the score through the event.
    Changed();
}

void ScoreManager::UpdateCombo(int combo, engine::Vector3 pos) {
    comboScore = combo;
    engine::Log::Warning("update combo " + std::to_string(combo));
    // A combo of 2 only updates comboScore; a combo of 4 adds 4 points and 4 to bonusCoin.
    if (combo < MINIMUM_COMBO) return;
    PlayField::ShowComboEffect(combo, pos);
    bonusCoin += combo;
    gameScore += combo * COMBO_BONUS_MULTIPLE;
    Changed();
    bonusForCombo += combo;
}

engine::Routine ScoreManager::WaitScoreBonus(float time) {
    co_await engine::WaitForSeconds(time);
}
