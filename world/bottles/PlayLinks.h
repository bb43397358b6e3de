#pragma once
// What the field objects report to level play and ask of it. Every call is safe without a
// level controller (outside the play scene, or before set-up): the counters are skipped and
// scores answer 0.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "records/BottleType.h"

class BottleHanlder;

class PlayLinks {
  public:
    PlayLinks() = delete;

    // A tutorial step is running and holds the crash of this bottle until its batch is all
    // cut: only a bottle of the frozen batch is held; any other crashes at once.
    static bool TutorialHoldsCrashes(const BottleHanlder& bottle);
    // Lists the bottle with the tutorial; answers every held bottle, in slice order, once the
    // last watched bottle is cut, and nothing before.
    static std::vector<engine::Ref<BottleHanlder>> HoldCrash(BottleHanlder& bottle);
    // Mission items, combo (when `combo`), fail counters.
    static void CountCrash(const BottleHanlder& bottle, bool combo);
    // The tutorial's count of handled watched bottles. A watched bottle that crashes before
    // its batch is frozen leaves the batch instead, so the batch can fill up again.
    static void CountTutorialCrash(BottleHanlder& bottle);
    // A watched bottle leaves the field uncut: it is out of its batch. A frozen batch whose
    // other bottles are all cut then crashes them; one left with no bottle moves the lesson on.
    static void LeaveTutorialBatch(BottleHanlder& bottle);
    static int AddScore(int points);
    static void MinusScore();
    static void ShakeCamera(float power, float time);
    static void AddSkipBottleCount(const engine::Vector3& screenPoint);
    static void Bomb();
    static void MinusBomb();
    static void Flash();
    static void AddEffect(const std::string& id);
    static void AddGameFisnishTime(float time);
    static void ShowEffect(const std::string& id);
    static void Multi_Score(float time);
    // A negative `param`: the effect without parameter.
    static void ThrowEffect(int effectID, int param);
    static void LockTouch(const std::string& effect, float time);
    static void ShowScreenLighting();
    // The bottles on the field, in child order, as a snapshot.
    static std::vector<engine::Ref<BottleHanlder>> FieldBottles();
    static bool CanCreateDog();
};
