/*
 * Fills a level object from the shared level table, loading that table first when it is still
 * empty.
 */
#include "play/editor/LevelData.h"

#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"

LevelData::LevelData(int id) : level(id) {
    auto& table = ZQConfigManager::configLevel;
    if (!table) ZQConfigManager::LoadFileConfig(table, {"Config/ConfigLevel"});
    const ConfigLevelRecord* r = table ? table->GetLeveByID(id) : nullptr;
    if (!r) return;
    time = r->time;
    live = r->live;
    scorePass = r->scorePass;
    reward = r->reward;
    amountDog = r->amountDog;
    maxDog = r->maxDog;
    // The lists are read in order inside one try: if GetMachine throws, missions and bottles are
    // kept, the later lists stay empty, and the background and effect fields below are still set.
    try {
        missions = r->GetMisson();
        bottles = r->GetBottles();
        machines = r->GetMachine();
        effects = r->GetEffects();
        patterns = r->GetPattern();
        effectPatterns = r->GetEffectPatterns();
    } catch (const std::exception& e) {
        engine::Log::Error("Level " + std::to_string(id) + ": " + e.what());
    }
    // Any other id keeps Bg1.
    if (r->background >= 1 && r->background <= 13) bg = static_cast<Background>(r->background);
    effectRate = r->effectsRate;
    bossID = r->bossID;
}
