#include "data/Register.h"

#include "app/SceneFlowHooks.h"
#include "data/ResourceManager.h"
#include "data/UserData.h"

#include "data/ConfigBooster.h"
#include "data/ConfigBoss.h"
#include "data/ConfigEffect.h"
#include "data/ConfigEffectPattern.h"
#include "data/ConfigLevel.h"
#include "data/ConfigManager.h"
#include "data/ConfigMachine.h"
#include "data/ConfigPattern.h"
#include "data/ConfigString.h"
#include "data/ConfigTutorial.h"

namespace tavimor {

void RegisterData() {
    // Table records: their columns are the registered fields, in order.
    ConfigLevelRecord::Register();
    ConfigMachineRecord::Register();
    ConfigPatternRecord::Register();
    ConfigEffectRecord::Register();
    ConfigEffectPatternRecord::Register();
    ConfigBossRecord::Register();
    ConfigBoosterItem::Register();
    ConfigStringItem::Register();
    ConfigTutorialRecord::Register();
    ConfigManager::RegisterRecords();
    // What the scene flow reads of the player record and pre-loads.
    SceneFlowHooks::playerLevel = []() -> std::optional<int> {
        if (!UserData::instance) return std::nullopt;
        return UserData::instance->level;
    };
    SceneFlowHooks::loadPrefabs = [] { ResourceManager::Instance().LoadPrefabs(); };
}

}  // namespace tavimor
