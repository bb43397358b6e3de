/*
 * Registers the pattern columns, indexes the records by id and finds one through that index.
 */
#include "data/ConfigPattern.h"

#include "data/ConfigCells.h"
#include "data/ZQConfigDataTableImpl.h"

void ConfigPatternRecord::Register() {
    using R = ConfigPatternRecord;
    engine::Reflect<R>("ConfigPatternRecord")
        .Field("id", &R::id)
        .Field("name", &R::name)
        .Field("machines", &R::machines)
        .Field("liveTime", &R::liveTime);
}

// Parses the machines text anew on each call, so keep the result when it is needed repeatedly.
std::vector<int> ConfigPatternRecord::GetMachines() const {
    return ConfigCells::IntList(machines);
}

template class ZQFramework::ZQConfigDataTable<ConfigPatternRecord>;

void ConfigPattern::RebuildIndex() {
    RebuildIndexByField<int>("id", false);
}

const ConfigPatternRecord* ConfigPattern::GetPattern(int id) const {
    return GetRecordByIndex<int>("id", id);
}
