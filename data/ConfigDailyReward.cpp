/*
 * Maps the daily reward columns, looks rewards up through an index on id and draws one at random.
 */
#include "data/ConfigDailyReward.h"

#include "app/Utils.h"
#include "data/GConfigDataTableImpl.h"

void ConfigDailyRewardRecord::Register() {
    using R = ConfigDailyRewardRecord;
    engine::Reflect<R>("ConfigDailyRewardRecord")
        .Field("id", &R::id)
        .Field("item", &R::item)
        .Field("number", &R::number);
}

ConfigDailyReward::Record ConfigDailyReward::GetRandom() const {
    // The empty check has to precede the draw, since a table without records has no valid position
    // to pick.
    if (records().empty()) return nullptr;
    return records()[static_cast<std::size_t>(Utils::rand().Next(count()))];
}

template class GFramework::GConfigDataTable<ConfigDailyRewardRecord>;

ConfigDailyReward::Record ConfigDailyReward::GetObjectsById(int id) const {
    return FindRecordByIndex<int>("id", id);
}

void ConfigDailyReward::OnDataLoaded() {
    RebuildIndexField<int>("id");
}
