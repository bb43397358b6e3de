#include "world/boss/BossData.h"

#include "data/ConfigBoss.h"
#include "data/ZQConfigManager.h"

BossData::BossData(int _ID) : ID(_ID) {
    // The boss table is needed here whatever else has been loaded; load it when it is missing.
    if (!ZQConfigManager::configBoss)
        ZQConfigManager::LoadFileConfig(ZQConfigManager::configBoss, {"Config/ConfigBoss"});
    const ConfigBossRecord* record =
        ZQConfigManager::configBoss ? ZQConfigManager::configBoss->GetLeveByID(ID) : nullptr;
    if (!record) {
        name = "BHQ";
        return;
    }
    name = record->name;
    pathImg = record->pathImg;
    effects = record->GetEffects();
    timeWaitNext = record->timeWaitNext;
}
