/*
 * Runs a level's lesson from the check that it is pending to the saved mark that it is finished.
 * Init is the gate: it looks up the record and the script, halts play and raises isTrue, after
 * which Update drives the controller each frame and NextQueue moves the script on. EndTutorial
 * stores the lesson's mark and AbandonLesson stores none; both hand play back through ResumePlay.
 * Outside code reaches the scene's driver through the static instance, as OnPlayStarting and
 * OnPlayStarted do, in that order.
 */
#include "ui/tutorial/Tutorial.h"

#include <algorithm>

#include "data/ConfigTutorial.h"
#include "data/ZQConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "play/GamePlayManager.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupManager.h"
#include "ui/tutorial/BaseTutorialLevel.h"
#include "ui/tutorial/OpacityUI.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialLevels.h"

namespace {
constexpr const char* kMenuScene = "Scene_MainMenu";

std::string CurrentSceneName() {
    return engine::SceneManager::GetActiveScene().name;
}

// Loads the table on first use and shares it through ZQConfigManager. While the pointer stays null
// each call tries to load again, and the caller has to handle a null result.
const ConfigTutorial* Table() {
    if (!ZQConfigManager::configTutorial)
        ZQConfigManager::LoadFileConfig(ZQConfigManager::configTutorial, {"Config/ConfigTutorial"});
    return ZQConfigManager::configTutorial.get();
}
}  // namespace

// The first driver to wake keeps the instance. OnDestroy clears it only for that driver, so the
// end of a second one does not unregister the first.
void Tutorial::Awake() {
    if (!instance) instance = engine::Ref<Tutorial>(this);
}

void Tutorial::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

// In the menu scene the controller takes over and the fields below keep their values. Elsewhere
// Start clears isTrue, so Init has to come after it or the lesson would be switched off again.
void Tutorial::Start() {
    if (tutController) tutController->StartAllComponent(false);
    if (CurrentSceneName() == kMenuScene) {
        if (tutController) tutController->OnStart(this);
        return;
    }
    crashBottles.clear();
    finishUpdate = true;
    isTrue = false;
    if (gamePlayManager) gamePlayManager->OnActiveFingerEffect(true);
}

void Tutorial::Update() {
    if (tutController) tutController->OnUpdate();
}

void Tutorial::Init(int lv) {
    if (lv == 0) {
        if (!gamePlayManager) {
            engine::Log::Warning("Tutorial: no level is being played");
            return;
        }
        lv = gamePlayManager->Level();
    }
    if (isTrue && level == lv) return;
    // HasLevel and InitConfig both read the member, so it is set before either is asked.
    level = lv;
    if (!HasLevel()) return;
    engine::Log::Info("INIT TUTORIAL LEVEL " + std::to_string(level));
    if (!InitConfig()) return;
    if (!tutController) {
        engine::Log::Warning("Tutorial: the scene has no tutorial controller; level " +
                             std::to_string(level) + " plays without its lesson");
        return;
    }
    tutController->tutorial = engine::Ref<Tutorial>(this);
    if (tutController->dangerText) tutController->dangerText->gameObject().SetActive(false);
    if (!tutController->InitCurentTut()) {
        engine::Log::Warning("Tutorial: no script for level " + std::to_string(level) +
                             "; the level plays without its lesson");
        return;
    }
    // Play is halted only once the record, controller and script are all found, so a failed lookup
    // leaves the level running normally. The manager can still be null here when the caller named
    // a level instead of passing 0.
    if (gamePlayManager) {
        gamePlayManager->ResetCurBottle();
        gamePlayManager->SetIsRunning(false);
    }
    isTrue = true;
    isStarted = false;
    finishUpdate = false;
    BatchCut();
    if (level != 5 && gamePlayManager) gamePlayManager->OnActiveFingerEffect(false);
}

// A lesson's own mark decides first; the high-water mark counts only while the store has no lesson
// marks at all. With TutLevel 8 and no marks, lessons 1 to 8 are done and 11 is pending. With
// TutLevel 8 and only the mark of lesson 8, lesson 4 is still pending.
bool Tutorial::LessonDone(int lessonLevel) {
    if (engine::PlayerPrefs::GetInt(kLessonDone + std::to_string(lessonLevel), 0) != 0) return true;
    return !AnyLessonMark() && engine::PlayerPrefs::GetInt(kTutLevel, 0) >= lessonLevel;
}

// Tests that a key exists, not its value, so even a stored 0 ends the reliance on the high-water
// mark.
bool Tutorial::AnyLessonMark() {
    return std::any_of(kLessonLevels.begin(), kLessonLevels.end(), [](int lessonLevel) {
        return engine::PlayerPrefs::HasKey(kLessonDone + std::to_string(lessonLevel));
    });
}

// Lesson 5 belongs to the menu scene and is refused elsewhere, even under testTutorial. That flag
// skips only the finished check, so a level still has to be listed.
bool Tutorial::HasLevel() const {
    if (level == 5 && CurrentSceneName() != kMenuScene) return false;
    if (std::find(levels.begin(), levels.end(), level) == levels.end()) return false;
    if (testTutorial) return true;
    return !LessonDone(level);
}

bool Tutorial::InitConfig() {
    sentenceIndex = 0;
    const ConfigTutorial* table = Table();
    configTutorial = table ? table->GetRecordByLevel(level) : nullptr;
    // Cleared before the record is tested, so a failed lookup cannot leave the previous lesson's
    // sentences behind. A record without sentences still counts as success.
    dialouge = Dialouge();
    if (!configTutorial) {
        engine::Log::Warning("Tutorial: the tutorial table has no record for level " +
                             std::to_string(level) + "; the level plays without its lesson");
        return false;
    }
    dialouge.bottleCount = configTutorial->bottleCount;
    if (auto sentences = configTutorial->GetAllSentences(level)) dialouge.sentences = *sentences;
    for (const auto& sentence : dialouge.sentences)
        engine::Log::Info(sentence);
    return true;
}

void Tutorial::NextQueue() {
    BaseTutorialLevel* script = tutController ? tutController->CurrentTut() : nullptr;
    if (!script) {
        engine::Log::Warning("NextQueue without a lesson");
        return;
    }
    script->OnNextQueue();
}

engine::Routine Tutorial::UseEnegy(float delay) {
    co_await engine::WaitForSeconds(delay);
    canUseEnergy = true;
}

// The state is tested after the wait, because the lesson may have ended by then and a late pause
// would stop play with no lesson left to lift it.
engine::Routine Tutorial::Pause(float delay) {
    co_await engine::WaitForSeconds(delay);
    // A level that ended meanwhile keeps its result dialog running.
    if (!isTrue || DialogShowing()) co_return;
    if (GamePlayManager* gpm = gamePlayManager.get()) gpm->Pause(true);
}

bool Tutorial::DialogShowing() {
    const UIPopup* popup = UIPopupManager::GetCurrentPopup();
    return popup && popup->gameObject().activeInHierarchy();
}

// Without duplicates the list's size is the number of different bottles cut, however often one of
// them is hit.
void Tutorial::AddCrashBottle(const engine::Ref<BottleHanlder>& bot) {
    if (!bot) return;
    if (std::find(crashBottles.begin(), crashBottles.end(), bot) == crashBottles.end())
        crashBottles.push_back(bot);
}

// Lifts with no cut bottle do not count as strokes. The first three that have one clear the list
// and raise the counter to 3; from the fourth on the list is kept, until BatchCut sets the counter
// back to 0.
void Tutorial::OnFingerLift() {
    if (crashBottles.empty()) return;
    if (partStrokes_ >= kStrokesForgotten) return;
    ++partStrokes_;
    ResetCrashBottle();
}

void Tutorial::EndTutorial() {
    // Each lesson keeps its own mark, so finishing a later lesson first leaves the earlier
    // ones pending; the high-water mark only rises. A store that has only the high-water mark
    // gets the marks it stands for first, so its finished lessons stay finished.
    if (!AnyLessonMark()) {
        const int reached = engine::PlayerPrefs::GetInt(kTutLevel, 0);
        for (const int lessonLevel : kLessonLevels)
            if (lessonLevel <= reached)
                engine::PlayerPrefs::SetInt(kLessonDone + std::to_string(lessonLevel), 1);
    }
    engine::PlayerPrefs::SetInt(kLessonDone + std::to_string(level), 1);
    engine::PlayerPrefs::SetInt(kTutLevel,
                                std::max(engine::PlayerPrefs::GetInt(kTutLevel, 0), level));
    // A failed save is only logged; play resumes either way, so the player is not held in a
    // finished lesson.
    if (!engine::PlayerPrefs::Save()) engine::Log::Error("Tutorial: the lesson mark was not saved");
    ResumePlay();
}

// No mark is written, so HasLevel still reports the lesson as pending the next time. The dimmed
// HUD parts are faded back in, and isTrue drops only after ResumePlay, so the play manager's
// EndTutorial still runs with the lesson active.
void Tutorial::AbandonLesson() {
    if (tutController) tutController->StartAllComponent(false);
    if (tutController && tutController->opacityUI) tutController->opacityUI->ShowAll(0.3f);
    if (gamePlayManager) gamePlayManager->ResetCurBottle();
    ResumePlay();
    isTrue = false;
    finishUpdate = true;
}

// The pause is lifted only if it is among the clock's current stops, and before the play manager
// is told that the lesson is over.
void Tutorial::ResumePlay() {
    GamePlayManager* gpm = gamePlayManager.get();
    if (!gpm) return;
    // A lesson that stopped the world with a plain pause ends it too, so the time scale
    // comes back.
    if (gpm->resultManager && gpm->resultManager->IsStopped(ClockStop::Pause)) gpm->EndPause();
    gpm->EndTutorial();
}

// Passing 0 makes Init take the level from the play manager, which is why a driver without one is
// skipped here.
void Tutorial::OnPlayStarting() {
    Tutorial* driver = instance.get();
    if (driver && driver->gamePlayManager) driver->Init(0);
}

void Tutorial::OnPlayStarted() {
    Tutorial* driver = instance.get();
    if (!driver || !driver->isTrue || !driver->tutController) return;
    // The script's type is tested, not the level number; a missing script fails the cast as well.
    // Other lessons get no step from here.
    if (dynamic_cast<TutorialLevel20*>(driver->tutController->CurrentTut())) driver->NextQueue();
}
