#pragma once
// One launch machine: it counts scaled running time, starts turns of a few bottles each, and
// fires each bottle from the pool along its current launch angle.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "play/machines/MachineData.h"
#include "world/bottles/BottleObject.h"

class MachineContainer;
class PatternController;
class EffectPatternController;
class BottleHanlder;

class MachineHandler : public engine::Behaviour {
  public:
    bool isRun = false;
    float time = 0;
    float lastTimeShot = 0;
    std::shared_ptr<MachineData> data;
    engine::Ref<engine::TextMesh> num;
    engine::Ref<MachineContainer> controller;  // comes with the template
    int lastDirIndex = 0;                      // never reset: angles cycle across re-arming
    bool isPattern = false;
    engine::Ref<PatternController> patternController;
    engine::Ref<EffectPatternController> effectPatternController;
    bool alreadyShot = false;

    // Arm the machine; an empty pattern keeps the one it had.
    virtual void Init(std::shared_ptr<MachineData> data, PatternController* pattern);
    virtual void InitEffect(std::shared_ptr<MachineData> data, EffectPatternController* pattern);
    // The turn schedule; called every frame.
    virtual void onRun();
    // A pattern-position bottle, sent to `pos`.
    virtual BottleHanlder* ShotBottle(const engine::Vector3& pos);
    // Bottle `index` of a turn.
    virtual BottleHanlder* ShotBottle(int index);

    void Play() { isRun = true; }
    void Pause() { isRun = false; }
    void Stop() {
        time = 0;
        isRun = false;
    }
    void Reset();
    void Reset(bool newConfig);
    void Remove();
    void RemoveFromPattern();
    // Turns to the next launch angle.
    void ChangeDir();
    // The routine of one turn.
    engine::Routine Shot();

    // Turns started and bottles fired since the machine was made.
    int turnCount = 0;
    int shotCount = 0;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

  private:
    void Arm(std::shared_ptr<MachineData> d);
    void SetAngle(float degrees);
    void MakeEditorMarkers();
    // The steps a bottle of either kind shares after it leaves the pool.
    void FinishShot(BottleHanlder& bottle, BottleType kind);
    BottleType PickKind() const;
    std::string BottlePath(BottleType kind) const;
    BottleHanlder* TakeBottle(BottleType kind, BottleObject spawn);
    // The level editor's touch tool collider, switched while the machine touches the
    // editor's play object.
    void ToolCollider(bool enabled);
};
