#pragma once
// The tutorial driver: one per scene with lessons. It decides whether a level's lesson is
// pending, holds the lesson's record, and is what bottles, machines, dogs, the touch
// controller and the HUD consult during a lesson.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/UIPopupName.h"
#include "ui/tutorial/Dialouge.h"

class BottleHanlder;
class GamePlayManager;
class TutorialController;

class Tutorial : public engine::Behaviour {
  public:
    bool testTutorial = false;
    bool finishUpdate = true;
    bool canUseEnergy = false;
    int level = 0;
    bool isStarted = false;
    Dialouge dialouge;
    std::vector<int> levels{1, 2, 3, 4, 5, 8, 11, 12, 20};
    int sentenceIndex = 0;
    engine::Ref<GamePlayManager> gamePlayManager;
    engine::Ref<TutorialController> tutController;
    UIPopupName uiName = UIPopupName::None;
    inline static engine::Ref<Tutorial> instance;
    // Bottles cut during the current stroke while a lesson waits for a cut.
    std::vector<engine::Ref<BottleHanlder>> crashBottles;
    // A lesson is active.
    bool isTrue = false;

    bool FinishUpdate() const { return finishUpdate; }
    bool CanUseEnergy() const { return canUseEnergy; }
    void SetCanUseEnergy(bool value) { canUseEnergy = value; }
    int Level() const { return level; }
    bool IsStarted() const { return isStarted; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void Init(int lv);
    // Whether the lesson of Level() is still pending ("TutLevel" below it).
    bool HasLevel() const;
    void NextSentence() { ++sentenceIndex; }
    void NextQueue();
    void ResetCrashBottle() { crashBottles.clear(); }
    // Appends unless the bottle is in the list already.
    void AddCrashBottle(const engine::Ref<BottleHanlder>& bot);
    void EndTutorial();
};
