/*
 * Runs the timed shots of a group bottle. Awake collects the attach points among the direct
 * children, Setup copies them to a working list and resets the clock, and Update fires the points
 * that are due and strikes them off. Once the working list is empty, the group leaves the field.
 */
#include "world/bottles/GroupBottleHandler.h"

#include "app/Utils.h"
#include "play/machines/MachineHandler.h"
#include "world/bottles/BottleTween.h"
#include "engine/time/Time.h"

std::string BottleMotionAttach::GetBottleRes(const std::string&) const {
    if (bottleResource.empty()) return "";
    // A single entry is returned without a draw, so the shared generator does not advance.
    if (bottleResource.size() == 1) return bottleResource.front();
    return bottleResource[static_cast<std::size_t>(
        Utils::rand().Next(static_cast<int>(bottleResource.size())))];
}

void GroupBottleMotionController::Awake() {
    BottleMotionController::Awake();
    childList.clear();
    for (engine::Transform* child : transform().children())
        if (auto* attach = child->gameObject().GetComponent<BottleMotionAttach>())
            childList.emplace_back(attach);
    bottleHandler = GetComponent<BottleBase>();
}

void GroupBottleMotionController::Setup(MachineHandler* m, BottleBase* group) {
    BottleMotionController::Setup(m, group);
    machine = m;
    timeShot = 0;
    // Shots are struck off the copy; childList stays whole so that the next launch fires every
    // point again.
    childListClone = childList;
}

void GroupBottleMotionController::Update() {
    if (!bottleHandler || !bottleHandler->isRun) return;
    timeShot += engine::Time::deltaTime();
    if (!machine) return;
    for (std::size_t i = 0; i < childListClone.size();) {
        BottleMotionAttach* point = childListClone[i].get();
        // A destroyed attach point shoots nothing and must not keep the group on the field.
        if (!point || point->time <= timeShot) {
            if (point) point->Shot(this);
            // The next point moves into slot i, so i advances only past a point that is kept.
            // Points that fall due in the same frame all fire in it, in list order.
            childListClone.erase(childListClone.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (childListClone.empty()) bottleHandler->OnDespawn();
}
