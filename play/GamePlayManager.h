#pragma once
// The controller of one level of play; the play scene places one. It sets a level up from
// the level table, starts play, runs the level clock through its GameResultManager, pauses
// and resumes for the pause dialog and the tutorial, and stops play at time-up with a camera
// shake, a zoom and a slow-motion ramp. Boosters, energy and the lightning strike live here
// too (GamePlayManagerBoosters.cpp).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigLevel.h"
#include "data/ConfigLevelStep.h"
#include "data/GameMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "play/GameResultManager.h"

class MachineContainer;
class BackgroundContainer;
class ImABoss;
class GameUIHandler;
class BottleHanlder;

class GamePlayManager : public engine::Behaviour {
  public:
    // The controller of the current play scene; reads empty once it is destroyed.
    inline static engine::Ref<GamePlayManager> instance;
    // The game mode of the level being played (the pre-game dialog writes it).
    inline static GameMode gameMode = GameMode::Classic;

    static constexpr int Energy_INCREASE_PER_HIT = 4;
    static constexpr int BEGIN_ENERGY = 0;
    static constexpr float ENERGY_TIME_LOOP = 0.2f;
    static constexpr float ENERGY_DECREASE_OVER_SEC = 1.0f;
    static constexpr int ENERGY_MAX_INCREASE = 20;
    static constexpr int MINIMUM_COMBO_TO_ADD_ENERGY = 3;
    static constexpr int NUMBER_OF_ENERGY_UNLEASED = 4;
    static constexpr int NUMBER_HEART_PLAY = 1;
    static constexpr float TIME_LOCK_DOG_WHEN_LIGHTING = 5.0f;
    static constexpr float TIME_DURATION_X2SCORE = 5.0f;
    // The time-up sequence.
    static constexpr float kZoomDuration = 0.8f;
    static constexpr float kZoomPercent = 0.9f;
    static constexpr float kSlowMotionScale = 0.01f;

    bool IsBossMode = false;
    engine::RoutineHandle x2Score;
    bool isStarted = false;
    bool isRun = false;
    bool fingerEffect = false;
    int level = 1;
    std::vector<ConfigLevelStepRecord> stepList;
    engine::Ref<MachineContainer> machineController;
    std::unique_ptr<GameResultManager> resultManager;
    engine::Ref<BackgroundContainer> bg;
    engine::Ref<ImABoss> boss;
    std::vector<engine::Ref<BottleHanlder>> curBottle;
    int tutBottleCrash = 0;
    bool isTutorial = false;
    bool isPauseMachine = true;
    int countPlayAgain = 0;
    int amountPlayAgain = 1;
    int currentStepIndex = 0;
    float saveStepTime = 0;
    int saveStepScore = 0;
    // The time scale in force when the current Pause began, and when the tutorial pause
    // began; each end restores its own.
    float timeScaleSave = 1;
    float tutorialTimeScaleSave = 1;
    float energy = 0;
    int energyStack = 0;
    engine::Delegate<void(const std::any&)> startGameCallback;
    engine::Ref<GameUIHandler> uiContainer;
    // The record of the level being played; empty until a set-up has found one.
    const ConfigLevelRecord* levelConfig = nullptr;
    int bombShield = 0;
    bool isUnleasingEnergy = false;
    int timeUnleasing = 4;
    engine::RoutineHandle slowMo;

    // How often set-up and start have run (the scene flow's checks read them).
    int initCount = 0;
    int startCount = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Sets the level up from the level number the scene manager holds. A missing or unknown
    // level logs an error and goes back to the main menu.
    virtual void Init();
    // True once Init has set a level up, until the next Init.
    bool IsSetUp() const { return setUp_; }
    // Starts play once per set-up; a later call is logged and changes nothing.
    virtual void StartGame();
    // Starts play; the play transition calls it one second after set-up.
    void FadeFinish();
    void Replay();

    void Pause(bool forceTimeScale);
    void EndPause();
    void TutorialPause();
    engine::Routine TutorialPause(float delay);
    void EndTutorial();
    // The frozen-clock effect holds the level clock while it runs.
    void BeginFrozenClock();
    void EndFrozenClock();
    void PauseMachine();
    void EndPauseMachine();

    // Time-up: interrupts effects, resets machines, zooms and ramps the time scale back up.
    void StopGame(float timeWaitforEnd, std::function<void()> callback);
    void ZoomCamera(float time, float duration, float size, float zoomPercent,
                    std::function<void()> callback);
    engine::Routine WaitAndZoomOut(float timeWait, float duration, float size, float zoomPercent,
                                   std::function<void()> callback);
    engine::Routine slowMotion(float time);

    // Double score for `time` seconds of game time; a second call restarts the period.
    void Multi_Score(float time);
    engine::Routine WaitMultiScore(float time);
    engine::Routine WaitStartGame();

    void ShowEffect(const std::string& id);
    void StaticAllCurBottle();
    // Takes out of the tutorial list every bottle that is gone or stands outside the screen:
    // the player could not cut it, so a batch frozen with it could never be completed.
    void KeepCurBottleInView();
    void ResetCurBottle();
    void OnActiveFingerEffect(bool value) { fingerEffect = value; }
    std::vector<int> GetMachineListInStep() const;
    int GetCurrentStepID() const;
    void test();
    void OnReadyForRecording(bool enabled) {}

    // Boosters, energy and the lightning strike.
    void UseBooster();
    void ArrangeListOnUseBooster();
    engine::Routine PlayBoosterAppearEffect(std::vector<Booster> boosters);
    // The chosen lightning's strike, once play runs with a harmless bottle on the field.
    engine::Routine StrikeOnceInPlay(int setUp);
    // Crashes every harmless bottle, scares the dogs, scores the count; answers the count.
    int Lightning();
    void UnleasedEnergy();
    bool CanUnleasedEnergy() const { return energy >= 100; }
    engine::Routine EnergyUnleased();
    void UpdateEnergy(int combo);
    void AddEnergy(int amount) { energy += static_cast<float>(amount); }
    void ResetEnergyMax();

    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    bool IsRunning() const { return isRun; }
    void SetIsRunning(bool value) { isRun = value; }
    bool FingerEffect() const { return fingerEffect; }
    void SetFingerEffect(bool value) { fingerEffect = value; }
    int AmountPlayAgain() const { return amountPlayAgain; }
    bool isXScore() const { return isXScore_; }
    void SetIsXScore(bool value) { isXScore_ = value; }
    float StartTimeXScore() const { return startTimeXScore_; }
    void SetStartTimeXScore(float value) { startTimeXScore_ = value; }
    int BombShield() const { return bombShield; }
    // Stores the count and refreshes the HUD's shield counter.
    void SetBombShield(int value);
    void ResetAmountPlayAgain() { amountPlayAgain = 1; }
    void addHeartPlayAgain(int amount) { amountPlayAgain += amount; }
    void ResetBooster() { SetBombShield(0); }

  private:
    bool LoadLevel();
    void BackToMenu(const std::string& why);
    void SetUpScene();
    engine::Transform* EnergyWidget() const;
    engine::Transform* ShieldParent() const;
    void SetUpBoss(const ConfigLevelRecord& record);
    void ShakeCamera(float duration);
    void ZoomTo(float size, float duration, std::function<void()> onComplete);

    bool isXScore_ = false;
    float startTimeXScore_ = 0;
    bool setUp_ = false;
    float physicsStepSave_ = 0.02f;
    engine::Ref<engine::Camera> zoomedCamera_;
};
