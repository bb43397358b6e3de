#pragma once
// The rules of one level: its clock, lives, missions and the ways it ends. The level
// controller makes a new one at every set-up; the HUD binds its delegates right after.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/Booster.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "records/MissionData.h"
#include "records/BottleType.h"

class ConfigLevelRecord;

// Time: a time limit, only a bomb loses. Live: lives (the record's live > 0), no clock.
ENGINE_ENUM(LoseCondition, int, Time = 0, Live = 1)

// What can hold the level clock still. Stops may overlap; the clock counts the time when
// none is in force, so overlapping stops are counted once.
ENGINE_ENUM(ClockStop, int, Pause = 0, Tutorial = 1, FrozenClock = 2)

class GameResultManager {
  public:
    using UpdateTime = engine::Delegate<void(float)>;
    using EndGameEvent = engine::Delegate<void(bool win, int numLose, float timeWait)>;
    using LiveUpdateEvent = engine::Delegate<void(int)>;
    using UpdateSkipBottle = engine::Delegate<void(engine::Vector3)>;
    using ItemRequireChange = engine::Delegate<void(const std::vector<MissionData>&)>;
    using UpdateRequireItem = engine::Delegate<void(int count)>;

    int numLose = 0;
    float SlowMotionTime = 2;
    float timeReadyStart = 0;  // real seconds since start-up from which the clock counts
    float timeRun = 0;         // whole seconds played
    float finishTime = 0;      // the time limit
    std::map<std::string, int> finishBottleRequireFail;
    std::vector<MissionData> itemRequirePass;
    ItemRequireChange onItemRequirChange;  // nothing binds or raises it yet
    int scorePass = 0;
    int missLimit = 0;
    int skipLimit = 0;
    int missTouchCount = 0;
    int skipBottleCount = 0;
    bool useTimeBonus = false;
    UpdateTime updateTimeEvent;
    EndGameEvent onEndGame;
    UpdateTime updateFinishTimeEvent;
    LiveUpdateEvent liveUpdate;
    UpdateSkipBottle skipBottlePos;
    bool playSound5s = false;
    bool playSound10s = false;
    int live = 0;
    LoseCondition loseCondition = LoseCondition::Time;
    bool bombLose = false;
    bool IsExplosioning = false;

    void Init(const ConfigLevelRecord& levelConfig);
    // Once per frame while play runs; answers the clock.
    float OnUpdate();

    // Lose rules, reported by bottles and animals.
    void Bomb();
    void MinusBomb();
    void SmallCatIsCatchedByDog();
    void AddSkipBottleCount(engine::Vector3 position);

    void AddItem(BottleType id, int count);
    void AddBottleCrash(const std::string& id);
    // A clock bottle: adds (or, negative, takes) time from the limit.
    void AddGameFisnishTime(float time, bool playAgain);
    // The continue dialog: bonus boosters, then play goes on.
    void ContinueGame(const std::optional<std::vector<Booster>>& bonus);
    std::vector<MissionData>& GetItemRequirePass() { return itemRequirePass; }

    float TimeReadyStart() const { return timeReadyStart; }
    void SetTimeReadyStart(float t) { timeReadyStart = t; }
    float FinishGameTime() const { return finishTime; }

    // The clock starts now (play starts); earlier stops are forgotten.
    void StartClock();
    // Holds the clock from now until the matching EndStop; a second begin of the same kind
    // and an end without a begin change nothing.
    void BeginStop(ClockStop kind);
    void EndStop(ClockStop kind);
    bool IsStopped(ClockStop kind) const;
    // Real seconds the clock has stood still since it started (stops still in force included).
    double StoppedTime() const;

    bool CheckStopGame() const;
    bool CheckWin() const;
    // How an ended level is judged: no bomb, and the score target and missions met. A lives
    // level has no time-up; it is judged when its lives run out.
    bool LevelWon() const { return !bombLose && CheckWin(); }
    bool CheckItem() const;
    int CheckFinishGame() const;
    int GetRequireFailLimit(const std::string& id) const;
    void AddGameLive(int lives);
    void AddMissTouchCount();
    // Hooks the bottles call; they change nothing.
    void AddCat(const std::string& id, int count) {}
    void AddEffect(const std::string& id) {}
    void PauseSound() {}
    void AddRequireItemEvent(const std::string& key, UpdateRequireItem callback) {}
    // Looks the combo up in the combo table; nothing rewards it yet.
    void AddCombo(int value);

  private:
    void Lose(float timeWait);
    void LoseLife();
    void LivesRunOut();
    void CrashAllBottles();
    void UpdateWarnings();
    static void StopWarningSounds();

    double stopStart_[3] = {0, 0, 0};
    bool stopped_[3] = {false, false, false};
    double stoppedTotal_ = 0;  // closed stretches of stopped time
    double unionStart_ = 0;    // when the current stretch of stopped time began
};
