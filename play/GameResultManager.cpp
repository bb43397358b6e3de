/*
 * Keeps the rules of one level: how long it has run, how many lives and missions are left, and
 * when it ends and with what result. Init picks a lives level or a timed one from the record, and
 * StartClock must then set the zero point before OnUpdate can count. Timed levels end from
 * OnUpdate, lives levels from the misses reported to it, and bombs can end both. Endings go out
 * through onEndGame, and ContinueGame takes up the same level again with its clock and missions
 * kept.
 */
#include "play/GameResultManager.h"

#include <cmath>

#include "app/EkAudioManager.h"
#include "data/ConfigLevel.h"
#include "data/ConfigManager.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "play/GamePlayManager.h"
#include "play/PlayField.h"
#include "play/ScoreManager.h"

namespace {

// Real time runs on whatever the time scale is, so a pause has to be taken off through BeginStop
// and EndStop.
double RealNow() {
    return engine::Time::realtimeAsDouble();
}

GamePlayManager* Controller() {
    return GamePlayManager::instance.get();
}

bool PlayRuns() {
    const GamePlayManager* c = Controller();
    return c && c->isRun;
}

void PlayLoop(SoundName sound) {
    if (EkAudioManager::IsInstanceValid()) EkAudioManager::Instance()->PlaySound(sound, true);
}

void StopLoop(SoundName sound) {
    if (EkAudioManager::IsInstanceValid()) EkAudioManager::Instance()->StopSound(sound);
}

}  // namespace

// A record with lives above zero makes a lives level, in which OnUpdate never advances timeRun;
// zero or less makes a timed one.
void GameResultManager::Init(const ConfigLevelRecord& levelConfig) {
    itemRequirePass = levelConfig.GetMisson();
    finishTime = static_cast<float>(levelConfig.time);
    scorePass = levelConfig.scorePass;
    playSound5s = playSound10s = bombLose = IsExplosioning = false;
    live = levelConfig.live;
    if (live <= 0) {
        loseCondition = LoseCondition::Time;
    } else {
        loseCondition = LoseCondition::Live;
        liveUpdate(live);
    }
    numLose = 0;
}

void GameResultManager::StartClock() {
    timeReadyStart = static_cast<float>(RealNow());
    timeRun = 0;
    // Stops still open from before are forgotten, so a late EndStop for one of them finds its flag
    // down and adds nothing.
    for (bool& s : stopped_)
        s = false;
    stoppedTotal_ = 0;
}

// Stops of different kinds may overlap, and unionStart_ marks where the first began. A kind does
// not nest: a second begin is ignored and one EndStop closes it.
void GameResultManager::BeginStop(ClockStop kind) {
    const int i = static_cast<int>(kind);
    if (stopped_[i]) return;
    const bool wasRunning = !stopped_[0] && !stopped_[1] && !stopped_[2];
    stopped_[i] = true;
    stopStart_[i] = RealNow();
    if (wasRunning) unionStart_ = stopStart_[i];
}

void GameResultManager::EndStop(ClockStop kind) {
    const int i = static_cast<int>(kind);
    if (!stopped_[i]) return;
    stopped_[i] = false;
    // Only the last stop to end books the time, so overlaps count once. With one stop from 10 to
    // 15 and another from 12 to 18, the total grows by 8, not by 5 + 6.
    if (!stopped_[0] && !stopped_[1] && !stopped_[2]) stoppedTotal_ += RealNow() - unionStart_;
}

bool GameResultManager::IsStopped(ClockStop kind) const {
    return stopped_[static_cast<int>(kind)];
}

// Includes the stop still in progress, so the played time stands still during it instead of
// jumping back when it ends.
double GameResultManager::StoppedTime() const {
    const bool stopping = stopped_[0] || stopped_[1] || stopped_[2];
    return stoppedTotal_ + (stopping ? RealNow() - unionStart_ : 0.0);
}

float GameResultManager::OnUpdate() {
    GamePlayManager* controller = Controller();
    if (!controller || !controller->isRun) return timeRun;
    // Tests the timeRun left by the previous update, so listeners have received the final second
    // before the level stops. A finishTime of zero or less means no time limit.
    if (loseCondition == LoseCondition::Time && finishTime > 0 && finishTime <= timeRun) {
        CheckStopGame();
        controller->StopGame(SlowMotionTime, [this] {
            // A replay may have replaced this manager before the zoom ended.
            const GamePlayManager* c = Controller();
            // The captured pointer is only compared here; no member is touched unless the
            // controller still owns this very manager.
            if (!c || c->resultManager.get() != this) return;
            if (onEndGame) onEndGame(true, numLose, 1.0f);
        });
    }
    if (IsStopped(ClockStop::FrozenClock) || PlayField::FrozenClockRuns() ||
        loseCondition != LoseCondition::Time)
        return timeRun;

    // Played time is real time since the start less all stops, cut to whole seconds: 20.0 at the
    // start, 33.7 now and 3.0 stopped gives 10.7, so timeRun is 10.
    const double played = RealNow() - timeReadyStart - StoppedTime();
    const double whole = std::trunc(played);
    if (whole < 0) {
        // A start in the future: the clock starts over from now.
        timeRun = 0;
        timeReadyStart = static_cast<float>(RealNow() - StoppedTime());
    } else if (whole < timeRun) {
        // Never backwards: hold the value and count on from here.
        timeReadyStart = static_cast<float>(RealNow() - StoppedTime() - timeRun);
    } else {
        timeRun = static_cast<float>(whole);
    }
    updateTimeEvent(timeRun);
    UpdateWarnings();
    return timeRun;
}

// Each flag stays up once its loop has started, so a warning sounds once until the flag is
// cleared. With finishTime 60 the ten-second loop starts at 50 and the five-second one at 55; the
// first is stopped at 56, when 4 are left.
void GameResultManager::UpdateWarnings() {
    const float remaining = finishTime - timeRun;
    if (playSound5s) {
        if (remaining > 5 || remaining < 0) StopLoop(SoundName::FiveSecondLeft);
    } else if (remaining >= 0 && remaining <= 5) {
        playSound5s = true;
        PlayLoop(SoundName::FiveSecondLeft);
    }
    if (playSound10s) {
        if (remaining > 10 || remaining < 5) StopLoop(SoundName::TenSecondleft);
    } else if (remaining > 5 && remaining <= 10) {
        playSound10s = true;
        PlayLoop(SoundName::TenSecondleft);
    }
}

void GameResultManager::StopWarningSounds() {
    StopLoop(SoundName::FiveSecondLeft);
    StopLoop(SoundName::TenSecondleft);
}

void GameResultManager::Lose(float timeWait) {
    if (GamePlayManager* c = Controller()) c->Pause(false);
    if (onEndGame) {
        ++numLose;
        onEndGame(false, numLose, timeWait);
    }
}

void GameResultManager::LivesRunOut() {
    if (GamePlayManager* c = Controller()) c->Pause(false);
    if (!onEndGame) return;
    // Out of lives with the target and missions met is how a lives level is won.
    const bool won = CheckWin();
    if (!won) ++numLose;
    onEndGame(won, numLose, 1.0f);
}

void GameResultManager::CrashAllBottles() {
    PlayField::CrashAll(false, false, eUseful::Useful);
}

void GameResultManager::Bomb() {
    GamePlayManager* controller = Controller();
    if (!controller) return;
    // A shield takes the hit before anything else is looked at, so the level goes on and the latch
    // stays down.
    if (controller->BombShield() > 0) {
        controller->SetBombShield(controller->BombShield() - 1);
        PlayField::ShieldBreak();
        return;
    }
    // After time-up or a loss a late bomb must not end the level a second time.
    if (IsExplosioning || !controller->isRun) return;
    IsExplosioning = true;
    CrashAllBottles();
    if (onEndGame) {
        ++numLose;
        onEndGame(false, numLose, 2.0f);
    }
    PlayField::InterruptEffects();
    controller->Pause(false);
    // Tells ContinueGame that a bomb ended the play, so it lifts the pause without adding time or
    // a life.
    bombLose = true;
}

void GameResultManager::MinusBomb() {
    if (IsExplosioning) return;
    // The latch covers only this clearing, so later bombs still count.
    IsExplosioning = true;
    CrashAllBottles();
    engine::Log::Info("lose point");
    IsExplosioning = false;
}

void GameResultManager::LoseLife() {
    live -= 1;
    liveUpdate(live);
}

void GameResultManager::SmallCatIsCatchedByDog() {
    if (loseCondition != LoseCondition::Live || !PlayRuns()) return;
    LoseLife();
    if (live <= 0) LivesRunOut();
}

void GameResultManager::AddSkipBottleCount(engine::Vector3 position) {
    if (!PlayRuns()) return;
    ++skipBottleCount;
    if (loseCondition != LoseCondition::Live) return;
    LoseLife();
    skipBottlePos(position);
    if (live <= 0) LivesRunOut();
}

void GameResultManager::AddItem(BottleType id, int count) {
    const std::string name = engine::EnumName(id);
    engine::Log::Info("AddItem " + name);
    if (UserData::instance) UserData::instance->AddItem(name, count);
    // Every mission with this target is reduced, and the amount may fall below zero, which
    // CheckItem still reads as met.
    for (MissionData& mission : itemRequirePass) {
        if (mission.target != id) continue;
        mission.amount -= count;
        PlayField::UpdateItemRequire(name, mission.amount);
    }
}

void GameResultManager::AddBottleCrash(const std::string& id) {
    const auto it = finishBottleRequireFail.find(id);
    if (it == finishBottleRequireFail.end()) return;
    // An entry is erased on reaching zero, so stored counts stay positive and GetRequireFailLimit
    // answers 0 for a finished id as for an unknown one.
    if (it->second - 1 <= 0)
        finishBottleRequireFail.erase(it);
    else
        it->second -= 1;
}

void GameResultManager::AddGameFisnishTime(float time, bool playAgain) {
    // More than ten extra seconds puts the level past both warning ranges, so the loops are
    // silenced and may sound again later.
    if (time > 10) {
        StopWarningSounds();
        playSound5s = playSound10s = false;
    }
    finishTime += time;
    updateFinishTimeEvent(finishTime);
}

void GameResultManager::ContinueGame(const std::optional<std::vector<Booster>>& bonus) {
    GamePlayManager* controller = Controller();
    if (bonus && UserData::instance) {
        std::string names;
        for (Booster b : *bonus) {
            names += engine::EnumName(b);
            // A bonus is a gift: it is put in the inventory, and applying it spends it.
            UserData::instance->AddItem(engine::EnumName(b), 1);
            // UseBooster works from this list but spends from the inventory, so both entries must
            // be made before it is called.
            UserData::instance->AddBoosterToUse(b);
        }
        if (controller) controller->UseBooster();
        engine::Log::Info("<color=blue>" + names + "</color>");
    }
    IsExplosioning = false;
    if (!controller) return;
    if (bombLose) {
        controller->EndPause();
        bombLose = false;
        return;
    }
    if (EkAudioManager::IsInstanceValid()) EkAudioManager::Instance()->ReplayMusic();
    if (loseCondition == LoseCondition::Live) {
        controller->amountPlayAgain += 1;
        // The continue gives one life back, so the next miss does not end the level at once.
        if (live <= 0) {
            live = 1;
            liveUpdate(live);
        }
    } else {
        playSound5s = playSound10s = false;
        // Without extra time the next running update would meet the time-up test again: stopped at
        // 60 of 60, the level goes on to 75.
        finishTime += 15;
        updateFinishTimeEvent(finishTime);
    }
    controller->EndPause();
    controller->countPlayAgain += 1;
}

bool GameResultManager::CheckStopGame() const {
    const GamePlayManager* c = Controller();
    return c && c->amountPlayAgain > 0;
}

bool GameResultManager::CheckWin() const {
    return ScoreManager::Instance().Score() >= scorePass && CheckItem();
}

bool GameResultManager::CheckItem() const {
    for (const MissionData& m : itemRequirePass)
        if (m.amount >= 1) return false;
    return true;
}

// Answers 2 when a timed level has used up its time and 0 otherwise, by the same test as OnUpdate.
int GameResultManager::CheckFinishGame() const {
    return loseCondition == LoseCondition::Time && finishTime > 0 && finishTime <= timeRun ? 2 : 0;
}

int GameResultManager::GetRequireFailLimit(const std::string& id) const {
    const auto it = finishBottleRequireFail.find(id);
    return it == finishBottleRequireFail.end() ? 0 : it->second;
}

void GameResultManager::AddGameLive(int lives) {
    live += lives;
    liveUpdate(live);
}

void GameResultManager::AddMissTouchCount() {
    if (!PlayRuns()) return;
    ++missTouchCount;
    engine::Log::Warning("miss touch");
}

void GameResultManager::AddCombo(int value) {
    if (!ConfigManager::objectCombos) return;
    [[maybe_unused]] const auto found = ConfigManager::objectCombos->find(value);
}
