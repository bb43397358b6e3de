/*
 * Maps the effect pattern columns, indexes the records by id and splits the machine cell on
 * request.
 */
#include "data/ConfigEffectPattern.h"

#include "data/ConfigCells.h"
#include "data/ZQConfigDataTableImpl.h"

void ConfigEffectPatternRecord::Register() {
    using R = ConfigEffectPatternRecord;
    engine::Reflect<R>("ConfigEffectPatternRecord")
        .Field("id", &R::id)
        .Field("name", &R::name)
        .Field("machines", &R::machines)
        .Field("liveTime", &R::liveTime);
}

// Parses the cell anew on each call: "1;2;3" gives 1, 2 and 3, an empty cell gives an empty list
// and a non-numeric item throws.
std::vector<int> ConfigEffectPatternRecord::GetMachines() const {
    return ConfigCells::IntList(machines);
}

template class ZQFramework::ZQConfigDataTable<ConfigEffectPatternRecord>;

void ConfigEffectPattern::RebuildIndex() {
    RebuildIndexByField<int>("id", false);
}

const ConfigEffectPatternRecord* ConfigEffectPattern::GetPattern(int id) const {
    return GetRecordByIndex<int>("id", id);
}
