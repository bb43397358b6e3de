#pragma once
// The tutorial driver: one per scene with lessons. It decides whether a level's lesson is
// pending, holds the lesson's record, and is what bottles, machines, dogs, the touch
// controller and the HUD consult during a lesson.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIPopupName.h"
#include "ui/tutorial/Dialouge.h"

class BottleHanlder;
class ConfigTutorialRecord;
class GamePlayManager;
class TutorialController;

// A parameterless callback with no result.
using ClickPlayButton = std::function<void()>;

class Tutorial : public engine::Behaviour {
  public:
    // The high-water mark of finished lessons, and the prefix of each lesson's own mark.
    static constexpr const char* kTutLevel = "TutLevel";
    static constexpr const char* kLessonDone = "TutLevel_";
    static constexpr std::array<int, 9> kLessonLevels{1, 2, 3, 4, 5, 8, 11, 12, 20};

    bool testTutorial = false;
    // Set with the scene; the lessons do not read it.
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::RectTransform> canvas;
    bool finishUpdate = true;
    bool canUseEnergy = false;
    int level = 0;
    bool isStarted = false;
    Dialouge dialouge;
    std::vector<int> levels{kLessonLevels.begin(), kLessonLevels.end()};
    // Nothing subscribes to it or raises it.
    engine::Event<> clickPlayButton;
    std::vector<DialougePosition> dialougePosition;
    int sentenceIndex = 0;
    engine::Ref<GamePlayManager> gamePlayManager;
    engine::Ref<TutorialController> tutController;
    UIPopupName uiName = UIPopupName::None;
    inline static engine::Ref<Tutorial> instance;
    // Bottles cut during the current stroke while a lesson waits for a cut.
    std::vector<engine::Ref<BottleHanlder>> crashBottles;
    // A lesson is active.
    bool isTrue = false;
    const ConfigTutorialRecord* configTutorial = nullptr;

    bool FinishUpdate() const { return finishUpdate; }
    bool CanUseEnergy() const { return canUseEnergy; }
    void SetCanUseEnergy(bool value) { canUseEnergy = value; }
    int Level() const { return level; }
    // The lesson's batches wait to be cut; the bomb and tricky-bottle lessons wait for a tap.
    bool AsksForCut() const { return level != 4 && level != 11; }
    bool IsStarted() const { return isStarted; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starts the lesson of `lv` (0: the level being played) when it is pending. A lesson that
    // is already running for that level is left alone, so a second call starts nothing.
    void Init(int lv);
    // Whether the lesson of Level() is still pending: listed, and not yet finished.
    bool HasLevel() const;
    // Loads the lesson's record; false, with a log line, when the table has none.
    bool InitConfig();
    void NextSentence() { ++sentenceIndex; }
    void NextQueue();
    engine::Routine UseEnegy(float delay);
    engine::Routine Pause(float delay);
    void ResetCrashBottle() { crashBottles.clear(); }
    // A finger lift: the cuts of a stroke that did not reach every held bottle are forgotten,
    // but after a few such strokes they are kept, so cuts spread over strokes end the wait.
    void OnFingerLift();
    // The held batch is complete (or a new one is frozen): strokes count afresh.
    void BatchCut() { partStrokes_ = 0; }
    // Appends unless the bottle is in the list already.
    void AddCrashBottle(const engine::Ref<BottleHanlder>& bot);
    // Marks the lesson finished (saved at once) and lets play go on.
    void EndTutorial();
    // Ends a lesson that cannot go on without marking it: parts off, play goes on.
    void AbandonLesson();

    // A dialog (the result, the pause) is up over play.
    static bool DialogShowing();
    // The lesson mark of a level, read from the preference store. A store written before the
    // per-lesson marks holds only the high-water mark: every lesson up to it counts as done.
    static bool LessonDone(int lessonLevel);

    // Play starts: the level's lesson when it is pending; the boss lesson then begins at once.
    static void OnPlayStarting();
    static void OnPlayStarted();

  private:
    // Strokes after which a lift no longer forgets the cuts of the held batch.
    static constexpr int kStrokesForgotten = 3;
    int partStrokes_ = 0;
    void ResumePlay();
    // Whether the store holds any per-lesson mark.
    static bool AnyLessonMark();
};
