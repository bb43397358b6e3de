/*
 * Runs a level from set-up to its end. Init reads the level number from the scene parameter,
 * builds the scene and a fresh result manager, and sets setUp_, without which StartGame refuses to
 * run. StartGame then starts the clock and the machines, and Update drives the result manager
 * while isRun holds and no tutorial is on. Pause, tutorial and frozen clock stop the clock under
 * separate reasons, so ending one need not end another. StopGame closes play with a camera zoom, a
 * shake and slow motion running side by side.
 */
#include "play/GamePlayManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/EkAudioManager.h"
#include "app/ZQSceneManager.h"
#include "app/ZQScenes.h"
#include "data/ObjectPoolManager.h"
#include "data/StaminaCounter.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/RandomGenerator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "play/BackgroundContainer.h"
#include "play/CameraRotationShake.h"
#include "play/PlayField.h"
#include "play/ScoreManager.h"
#include "play/ZQPlayerController.h"
#include "play/effects/EffectKinds.h"
#include "play/machines/MachineContainer.h"
#include "world/animals/BoneHanlder.h"
#include "world/animals/DogHandler.h"
#include "world/boss/ImABoss.h"
#include "world/bottles/BottleHanlder.h"
#include "world/effects/ParticleManager.h"
#include "ui/UIPopupManager.h"

namespace {

using engine::Log;
using engine::Time;

// The whole number the scene parameter holds, as an int or as its text.
std::optional<int> LevelParam(const engine::Value& param) {
    if (param.IsInt()) return static_cast<int>(param.AsInt());
    if (!param.IsString()) return std::nullopt;
    const std::string text = param.AsString();
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12" gives 12, while "12a", " 12" and "" give nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void StopSound(SoundName sound) {
    if (EkAudioManager::IsInstanceValid()) EkAudioManager::Instance()->StopSound(sound);
}

void PlayMusic() {
    if (EkAudioManager::IsInstanceValid())
        EkAudioManager::Instance()->PlayMusic(MusicName::PlayingScreen, 1.0f);
}

}  // namespace

void GamePlayManager::Awake() {
    instance = engine::Ref<GamePlayManager>(this);
}

void GamePlayManager::OnDestroy() {
    // Cleared only while it still points here, so a manager that has since taken over in its own
    // Awake stays registered.
    if (instance.get() == this) instance.reset();
}

void GamePlayManager::Update() {
    if (isRun && !isTutorial && resultManager) resultManager->OnUpdate();
}

void GamePlayManager::OnApplicationPause(bool paused) {
    if (paused) PlayField::OnPause();
}

// Sets level and levelConfig. On false, levelConfig is null and the change to the menu has already
// been requested, so the caller must stop there.
bool GamePlayManager::LoadLevel() {
    std::optional<int> parsed;
    if (ZQSceneManager::IsInstanceValid()) parsed = LevelParam(ZQSceneManager::Instance()->param);
    if (!parsed) {
        BackToMenu("the scene parameter holds no level number");
        return false;
    }
    level = *parsed;
    // The table is loaded on first use and then kept for later levels.
    if (!ZQConfigManager::configLevel)
        ZQConfigManager::LoadFileConfig(ZQConfigManager::configLevel, {"Config/ConfigLevel"});
    levelConfig =
        ZQConfigManager::configLevel ? ZQConfigManager::configLevel->GetLeveByID(level) : nullptr;
    if (!levelConfig) {
        BackToMenu("level " + std::to_string(level) + " is not in the level table");
        return false;
    }
    return true;
}

void GamePlayManager::BackToMenu(const std::string& why) {
    Log::Error("Level set-up: " + why + "; back to the main menu");
    levelConfig = nullptr;
    const std::string menu(ZQScenes::Map);
    // The plain scene load is the fallback when no ZQSceneManager exists to show the loading step.
    if (ZQSceneManager::IsInstanceValid())
        ZQSceneManager::Instance()->LoadSceneWithLoading(menu, engine::Value(), 0.0f);
    else
        engine::SceneManager::LoadScene(menu);
}

void GamePlayManager::Init() {
    ++initCount;
    // Stays false until the last line, so StartGame turns down a level whose set-up did not
    // finish.
    setUp_ = false;
    // A level that cannot be set up sends the player back before a life is spent on it.
    if (!LoadLevel()) return;
    StaminaCounter::UpdateStamina(-1);
    // Saved directly after the life is taken, before the rest of the set-up runs.
    if (UserData::instance) UserData::SaveData();
    LighttingEffect::Count = 0;
    countPlayAgain = 0;
    amountPlayAgain = NUMBER_HEART_PLAY;
    ObjectPoolManager::RemoveCahce();
    if (ZQPlayerController::IsInstanceValid()) ZQPlayerController::Instance()->ResetLockTouch();
    isStarted = false;
    IsBossMode = levelConfig->bossID > 0;
    SetUpScene();
    // A new object for each attempt, so the run time and clock stops of the previous one are not
    // carried over.
    resultManager = std::make_unique<GameResultManager>();
    resultManager->SlowMotionTime = 2;
    resultManager->Init(*levelConfig);
    PlayField::ResetHud();
    // A replay can begin from a pause that left the time scale at 0.
    Time::SetTimeScale(1);
    energy = 0;
    energyStack = 0;
    currentStepIndex = 0;
    saveStepTime = 0;
    saveStepScore = 0;
    UseBooster();
    ScoreManager::Instance().Init();
    setUp_ = true;
}

// Needs a levelConfig that LoadLevel has found, as it is dereferenced unchecked. A missing machine
// container or background is tolerated and its part is skipped.
void GamePlayManager::SetUpScene() {
    const ConfigLevelRecord& record = *levelConfig;
    SetUpBoss(record);
    if (MachineContainer* machines = machineController.get()) {
        machines->InitBottles(record.GetBottles());
        machines->InitEffect(record.GetEffects());
        machines->InitPatterns(record.GetPattern());
    } else {
        Log::Info("Level set-up: the scene has no machine container");
    }
    engine::RandomGenerator random;
    if (BackgroundContainer* background = bg.get())
        background->LoadBg(static_cast<Background>(random.Next(1, 10)));
    ObjectPoolManager::CreateBottleCache(record.GetBottlesRes(), 7);
    // The limits are static and outlive the scene, so each set-up writes them anew and empties the
    // lists of dogs and bones.
    DogHandler::maxDog = record.maxDog;
    DogHandler::dogOnStart = record.amountDog;
    DogHandler::ClearAll();
    DogHandler::dogList.clear();
    BoneHanlder::boneList.clear();
    ObjectPoolManager::CreateInBottle("BigDog", record.GetDogs());
    if (ParticleManager::IsInstanceValid()) ParticleManager::Instance()->ResetAll();
}

// A boss id above 0 with no row in the table is logged, and the level goes on with the boss object
// hidden.
void GamePlayManager::SetUpBoss(const ConfigLevelRecord& record) {
    ImABoss* bar = boss.get();
    const ConfigBossRecord* bossRecord = nullptr;
    if (record.bossID > 0) {
        if (!ZQConfigManager::configBoss)
            ZQConfigManager::LoadFileConfig(ZQConfigManager::configBoss, {"Config/ConfigBoss"});
        if (ZQConfigManager::configBoss)
            bossRecord = ZQConfigManager::configBoss->GetLeveByID(record.bossID);
        if (!bossRecord)
            Log::Info("Level set-up: boss " + std::to_string(record.bossID) +
                      " is not in the boss table");
    }
    // The boss gets its data before it is made active.
    if (bar && bossRecord) bar->Init(*bossRecord, record.scorePass);
    if (bar) bar->gameObject().SetActive(bossRecord != nullptr);
}

void GamePlayManager::StartGame() {
    if (!setUp_ || !resultManager) {
        Log::Info("StartGame: no level is set up");
        return;
    }
    // A second call must not restart the clock, send the event again or create more dogs.
    if (isStarted) {
        Log::Info("StartGame: play has already started");
        return;
    }
    ++startCount;
    engine::Analytics::CustomEvent("PlayLevel", {{"level", engine::Value(level)}});
    startGameCallback(std::any{});
    PlayMusic();
    UIPopupManager::HideAll(nullptr);
    resultManager->StartClock();
    isStarted = true;
    isRun = true;
    if (machineController) machineController->StartAllMachine();
    DogHandler::CreateMaxDog("BigDog");
}

void GamePlayManager::FadeFinish() {
    StartGame();
}

// Init clears isStarted, which is what lets StartGame run again for the new attempt.
void GamePlayManager::Replay() {
    Init();
    PlayField::ReplayReset();
    PlayMusic();
}

void GamePlayManager::Pause(bool forceTimeScale) {
    isRun = false;
    // Read before the scale is set to 0, since EndPause puts this value back.
    timeScaleSave = Time::timeScale();
    if (forceTimeScale) Time::SetTimeScale(0);
    if (resultManager) resultManager->BeginStop(ClockStop::Pause);
    PauseMachine();
}

void GamePlayManager::EndPause() {
    // The saved scale is valid only after a Pause; without one it is left unused. The lines below
    // run either way.
    if (resultManager && resultManager->IsStopped(ClockStop::Pause)) {
        resultManager->EndStop(ClockStop::Pause);
        Time::SetTimeScale(timeScaleSave);
    }
    Log::Warning("End Pause");
    isRun = true;
    if (PlayField::FrenzyRuns()) PlayField::RestartFrenzyUI();
    EndPauseMachine();
}

void GamePlayManager::TutorialPause() {
    // Only the first of several nested calls saves the scale. It has its own variable because
    // Pause, which may come during a tutorial, writes timeScaleSave.
    if (!isTutorial) tutorialTimeScaleSave = Time::timeScale();
    isTutorial = true;
    if (resultManager) resultManager->BeginStop(ClockStop::Tutorial);
    PauseMachine();
}

engine::Routine GamePlayManager::TutorialPause(float delay) {
    // Real time, so the delay passes even while the time scale is 0.
    co_await engine::WaitForSecondsRealtime(delay);
    Log::Info("Pausse");
    TutorialPause();
}

void GamePlayManager::EndTutorial() {
    // Remembered before the flag is cleared: without a tutorial pause there is no saved scale to
    // restore.
    const bool wasTutorial = isTutorial;
    isTutorial = false;
    isRun = true;
    fingerEffect = true;
    if (wasTutorial) Time::SetTimeScale(tutorialTimeScaleSave);
    // A lesson may pause inside its tutorial pause; its end resumes both.
    if (resultManager) {
        resultManager->EndStop(ClockStop::Tutorial);
        resultManager->EndStop(ClockStop::Pause);
    }
    EndPauseMachine();
}

// Stops the clock alone; isRun, the time scale and the machines keep going.
void GamePlayManager::BeginFrozenClock() {
    if (resultManager) resultManager->BeginStop(ClockStop::FrozenClock);
}

void GamePlayManager::EndFrozenClock() {
    if (resultManager) resultManager->EndStop(ClockStop::FrozenClock);
}

void GamePlayManager::PauseMachine() {
    if (machineController) machineController->PauseAllMachine();
}

void GamePlayManager::EndPauseMachine() {
    if (machineController) machineController->EndPause();
}

void GamePlayManager::StopGame(float timeWaitforEnd, std::function<void()> callback) {
    PlayField::InterruptEffects();
    if (machineController) machineController->ResetAllMachine();
    // A second call during the slow motion ends here and its callback is dropped, so the zoom and
    // the saved physics step are not started over.
    if (slowMo.IsRunning()) return;
    engine::Camera* cam = engine::Camera::main();
    // The size is read before the zoom begins, because the camera must return to it afterwards.
    const float size = cam ? cam->orthographicSize() : 5.0f;
    ZoomCamera(timeWaitforEnd, kZoomDuration, size, kZoomPercent, std::move(callback));
    slowMo = StartRoutine(slowMotion(timeWaitforEnd));
    StopSound(SoundName::TenSecondleft);
    StopSound(SoundName::FiveSecondLeft);
    Log::Info("Stop game");
    if (UserData::instance) UserData::SaveData();
}

void GamePlayManager::ShakeCamera(float duration) {
    if (engine::Camera* cam = engine::Camera::main())
        CameraRotationShake::Start(cam->transform(), duration, 1.0f, 10, 90.0f, true);
}

// Moves the camera's orthographic size to the given value and then calls onComplete, which may be
// empty.
void GamePlayManager::ZoomTo(float size, float duration, std::function<void()> onComplete) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        // No camera to zoom: the sequence keeps its timing all the same.
        auto& wait =
            engine::Tweens::To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, duration);
        wait.SetUnscaled().SetTarget(*this);
        if (onComplete) wait.OnComplete(std::move(onComplete));
        return;
    }
    // The tween can outlive the camera, so both lambdas check the reference and do nothing harmful
    // once it is gone.
    engine::Ref<engine::Camera> ref(cam);
    auto& tween = engine::Tweens::To<float>([ref] { return ref ? ref->orthographicSize() : 0.0f; },
                                            [ref](const float& v) {
                                                if (ref) ref->SetOrthographicSize(v);
                                            },
                                            size, duration);
    // Unscaled, so the slow motion that runs at the same time does not stretch the zoom.
    tween.SetUnscaled().SetTarget(*cam);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

void GamePlayManager::ZoomCamera(float time, float duration, float size, float zoomPercent,
                                 std::function<void()> callback) {
    ShakeCamera(duration);
    // The manager may be destroyed during the zoom; the completion then starts nothing and the
    // callback is not run.
    engine::Ref<GamePlayManager> self(this);
    ZoomTo(size * zoomPercent, duration, [self, time, duration, size, callback] {
        if (self)
            self->StartRoutine(
                self->WaitAndZoomOut(time - 2 * duration, duration, size, 1.0f, callback));
    });
}

engine::Routine GamePlayManager::WaitAndZoomOut(float timeWait, float duration, float size,
                                                float zoomPercent, std::function<void()> callback) {
    // Called as soon as the zoom-in is done, before the wait, so the caller's work happens while
    // the camera is close.
    if (callback) callback();
    co_await engine::WaitForSeconds(timeWait);
    ShakeCamera(duration);
    ZoomTo(size * zoomPercent, duration, nullptr);
}

engine::Routine GamePlayManager::slowMotion(float time) {
    // Set before the first wait, so Update stops driving the result manager at once.
    isRun = false;
    co_await engine::WaitForSecondsRealtime(0.08);
    // The physics step is changed below and must be put back when the loop ends.
    physicsStepSave_ = Time::fixedDeltaTime();
    Time::SetTimeScale(kSlowMotionScale);
    // The step follows the slowed scale: a scale of 0.2 gives 0.2 * 0.1 = 0.02.
    Time::SetFixedDeltaTime(Time::timeScale() * 0.1f);
    while (Time::timeScale() != 1.0f) {
        // Climbs with real time, since scaled time would itself be slowed. With time 2, a frame of
        // 0.02 s adds 0.01, so starting from 0.2 takes about 1.6 s.
        const float next = Time::timeScale() + Time::unscaledDeltaTime() / time;
        // The clamp makes the last value exactly 1, which the loop's test for inequality relies
        // on.
        Time::SetTimeScale(std::clamp(next, 0.0f, 1.0f));
        co_await engine::WaitForEndOfFrame();
    }
    Time::SetFixedDeltaTime(physicsStepSave_);
}

void GamePlayManager::Multi_Score(float time) {
    SetIsXScore(true);
    // The run clock plus the bonus length: at 30 s with a bonus of 10, the value passed is 40.
    SetStartTimeXScore((resultManager ? resultManager->timeRun : 0) + time);
    // The earlier wait is stopped, or it would switch the bonus off before the new time is over.
    if (x2Score.IsRunning()) StopRoutine(x2Score);
    x2Score = StartRoutine(WaitMultiScore(time));
}

engine::Routine GamePlayManager::WaitMultiScore(float time) {
    PlayField::ShowX2Score(true);
    co_await engine::WaitForSeconds(time);
    SetIsXScore(false);
    PlayField::SetStarNextBottle(true);
    PlayField::ShowX2Score(false);
}

// Starts the clock and the machines after a wait of 3, without the set-up check, event and dogs of
// StartGame.
engine::Routine GamePlayManager::WaitStartGame() {
    co_await engine::WaitForSeconds(3);
    if (resultManager) resultManager->StartClock();
    isStarted = true;
    isRun = true;
    if (machineController) machineController->StartAllMachine();
}

void GamePlayManager::ShowEffect(const std::string& id) {
    PlayField::ShowBottleEffect(id);
}

// References to bottles that no longer exist are skipped.
void GamePlayManager::StaticAllCurBottle() {
    for (const auto& bottle : curBottle)
        if (bottle) bottle->Freeze();
}

void GamePlayManager::KeepCurBottleInView() {
    // Wholly cuttable: the centre stands this far (in viewport units) inside the screen.
    constexpr float kInsetX = 0.06f;
    constexpr float kInsetY = 0.03f;
    const engine::Camera* cam = engine::Camera::main();
    const auto outside = [cam](const engine::Ref<BottleHanlder>& b) {
        if (!b || !b->gameObject().activeInHierarchy()) return true;
        // Without a camera there is nothing to measure against, so active bottles stay in the
        // list.
        if (!cam) return false;
        const engine::Vector3 v = cam->WorldToViewportPoint(b->transform().position());
        // The centre must lie within 0.06 to 0.94 across and 0.03 to 0.97 up. Written as a
        // negation, so a position that is not a number also counts as outside.
        return !(v.x >= kInsetX && v.x <= 1 - kInsetX && v.y >= kInsetY && v.y <= 1 - kInsetY);
    };
    // Bottles leave the list only; the objects themselves are not touched.
    curBottle.erase(std::remove_if(curBottle.begin(), curBottle.end(), outside), curBottle.end());
}

void GamePlayManager::ResetCurBottle() {
    // With no bottles listed, tutBottleCrash keeps its value.
    if (curBottle.empty()) return;
    tutBottleCrash = 0;
    curBottle.clear();
}

std::vector<int> GamePlayManager::GetMachineListInStep() const {
    // Before the steps are filled, or past the last one, the result is an empty list.
    if (currentStepIndex < 0 || currentStepIndex >= static_cast<int>(stepList.size())) return {};
    return stepList[static_cast<std::size_t>(currentStepIndex)].getMachineList();
}

int GamePlayManager::GetCurrentStepID() const {
    // 0 stands for no current step, and GetBottleFromParam passes it on as a step id.
    if (currentStepIndex < 0 || currentStepIndex >= static_cast<int>(stepList.size())) return 0;
    return stepList[static_cast<std::size_t>(currentStepIndex)].Id;
}

void GamePlayManager::test() {
    Time::SetTimeScale(0);
}

void GamePlayManager::SetBombShield(int value) {
    // Stored before the display call, which is given no value of its own.
    bombShield = value;
    PlayField::UpdateBombShield();
}
