/*
 * Divides the work between a handler for the bottle on the field, a controller that keeps the
 * time, and attach points on the controller's children. The controller calls Shot on a point once
 * its time is reached; the base Shot is empty, so a derived point decides what is fired.
 */
#pragma once
// A bottle that carries attach points which shoot bottles of their own at set times.
#include <string>
#include <vector>

#include "world/bottles/BottleBase.h"
#include "world/bottles/BottleMotionController.h"

class GroupBottleMotionController;

class BottleMotionAttach : public BottleMotionAttribute {
  public:
    bool useParam = true;
    bool getIdFromParent = false;
    float time = 0;  // seconds after the group's launch
    std::vector<std::string> bottleResource;

    virtual void Shot(GroupBottleMotionController* parent) {}
    std::string GetBottleRes(const std::string& parentID) const;
};

class BottleMotionAttach2 : public BottleMotionAttach {};

class GroupBottleHandler : public BottleBase {
  public:
    void Awake() override { Init(); }
};

class GroupBottleMotionController : public BottleMotionController {
  public:
    // Its isRun gates the clock, and it is despawned after the last shot.
    engine::Ref<BottleBase> bottleHandler;
    std::vector<engine::Ref<BottleMotionAttach>> childList;
    // The points still to fire in the current launch.
    std::vector<engine::Ref<BottleMotionAttach>> childListClone;
    engine::Ref<MachineHandler> machine;
    float timeShot = 0;

    // This override would hide the direction-and-power overload, so the using declaration brings
    // it back.
    void Setup(MachineHandler* machine, BottleBase* group) override;
    using BottleMotionController::Setup;
    void Awake() override;
    void Update() override;
};
