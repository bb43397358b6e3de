/*
 * Fills a machine's settings from its row in the machine table, loading that table into the shared
 * ZQConfigManager slot if no one has yet. Plain values are copied first; dir, bottle and
 * patternPos come from getters that may throw, so they are read last.
 */
#include "play/machines/MachineData.h"

#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"

MachineData::MachineData(int id) : id(id) {
    if (!ZQConfigManager::configMachine)
        ZQConfigManager::LoadFileConfig(ZQConfigManager::configMachine, {"Config/ConfigMachine"});
    const ConfigMachineRecord* r = ZQConfigManager::configMachine
                                       ? ZQConfigManager::configMachine->GetMachineByID(id)
                                       : nullptr;
    // With no record every field keeps its default. Both shot bounds stay 0, so a turn draws a
    // count of 0 and fires nothing.
    if (!r) return;
    runDelay = r->runDelay;
    endTime = r->endTime;
    minDelayPerTurn = r->minDelayPerTurn;
    maxDelayPerTurn = r->maxDelayPerTurn;
    delayPerShot = r->delayPerShot;
    minShotBottlePerTurn = r->minShotBottlePerTurn;
    maxShotBottlePerTurn = r->maxShotBottlePerTurn;
    minPower = r->minPower;
    maxPower = r->maxPower;
    posX = r->posX;
    posY = r->posY;
    randomDir = r->randomDir;
    isShotInverse = r->isShotInverse;
    IsSticky = r->IsSticky;
    patternShot = r->patternShot;
    stickyTime = r->stickyTime;
    patternTime = r->patternTime;
    // A malformed list cell leaves that list empty rather than losing the machine.
    try {
        dir = r->GetDir();
    } catch (const std::exception& e) {
        engine::Log::Error("Machine " + std::to_string(id) + " dir: " + e.what());
    }
    // Each getter has its own try, so a bad dir cell still lets bottle and patternPos load. If
    // this one throws, bottle stays None and the kind is drawn by weight.
    try {
        bottle = r->GetBottle();
    } catch (const std::exception& e) {
        engine::Log::Error("Machine " + std::to_string(id) + " bottle: " + e.what());
    }
    try {
        patternPos = r->GetPatternPos();
    } catch (const std::exception& e) {
        engine::Log::Error("Machine " + std::to_string(id) + " patternPos: " + e.what());
    }
}
