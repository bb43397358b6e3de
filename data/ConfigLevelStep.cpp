/*
 * Maps the step columns, finds a step through an index on Id and parses the machine cell
 * leniently.
 */
#include "data/ConfigLevelStep.h"

#include "data/GConfigDataTableImpl.h"
#include "engine/core/Text.h"

void ConfigLevelStepRecord::Register() {
    using R = ConfigLevelStepRecord;
    engine::Reflect<R>("ConfigLevelStepRecord")
        .Field("Id", &R::Id)
        .Field("time", &R::time)
        .Field("scoreGoal", &R::scoreGoal)
        .Field("machineList", &R::machineList)
        .Field("bottleBoxID", &R::bottleBoxID)
        .Field("effectBoxID", &R::effectBoxID)
        .Field("descript", &R::descript);
}

std::vector<int> ConfigLevelStepRecord::getMachineList() const {
    std::vector<int> list;
    // The fallback keeps item positions: "1;x;3" gives 1, 0 and 3, where ConfigCells::IntList
    // would throw. Callers have to expect 0 among the ids.
    for (const std::string& item : engine::Text::Split(machineList, ';'))
        list.push_back(engine::Text::TryParseInt32(item).value_or(0));
    return list;
}

template class GFramework::GConfigDataTable<ConfigLevelStepRecord>;

ConfigLevelStep::Record ConfigLevelStep::getStepByID(int stepId) const {
    return FindRecordByIndex<int>("Id", stepId);
}

// The spelling "Id" has to agree here, in Register and in the lookup.
void ConfigLevelStep::OnDataLoaded() {
    RebuildIndexField<int>("Id");
}
