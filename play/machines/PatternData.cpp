/*
 * Fills a pattern's name, live time and machine ids from the pattern or effect-pattern table. The
 * constructor picks the table, loads it on first use and passes the record to CopyRecord, a
 * template because the two tables may have different record types.
 */
#include "play/machines/PatternData.h"

#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"

namespace {

template <typename Record>
void CopyRecord(PatternData& d, const Record* r) {
    if (!r) {
        engine::Log::Info("Pattern " + std::to_string(d.id) +
                          " has no record: it fires nothing and never hands over");
        return;
    }
    d.name = r->name;
    d.liveTime = r->liveTime;
    // Name and live time are already copied, so a bad machine list leaves a pattern without
    // machines that can still hand over.
    try {
        d.machines = r->GetMachines();
    } catch (const std::exception& e) {
        engine::Log::Error("Pattern " + std::to_string(d.id) + " machines: " + e.what());
    }
}

}  // namespace

PatternData::PatternData(int id, bool isEffect) : id(id) {
    if (isEffect) {
        auto& table = ZQConfigManager::configEffectPattern;
        if (!table) ZQConfigManager::LoadFileConfig(table, {"Config/ConfigEffectPattern"});
        CopyRecord(*this, table ? table->GetPattern(id) : nullptr);
    } else {
        auto& table = ZQConfigManager::configPattern;
        if (!table) ZQConfigManager::LoadFileConfig(table, {"Config/ConfigPattern"});
        CopyRecord(*this, table ? table->GetPattern(id) : nullptr);
    }
}
