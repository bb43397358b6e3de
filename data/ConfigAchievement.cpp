/*
 * Backs the achievement table: it names the record's fields for reflection, indexes records by id
 * and unpacks the reward cell. GetObjectsById depends on the index that OnDataLoaded builds.
 */
#include "data/ConfigAchievement.h"

#include "data/GConfigDataTableImpl.h"
#include "engine/core/Text.h"

void ConfigAchievementRecord::Register() {
    using R = ConfigAchievementRecord;
    engine::Reflect<R>("ConfigAchievementRecord")
        .Field("id", &R::id)
        .Field("group", &R::group)
        .Field("requireItem", &R::requireItem)
        .Field("requireNumber", &R::requireNumber)
        .Field("rewards", &R::rewards)
        .Field("note", &R::note);
}

std::shared_ptr<std::vector<AchievementReward>> ConfigAchievementRecord::GetRewards() const {
    if (rewards.empty()) return nullptr;
    auto list = std::make_shared<std::vector<AchievementReward>>();
    // "Coin,100;UserItem_Stamina,1" gives {Coin, 100} and {UserItem_Stamina, 1}. "Coin,abc" adds
    // nothing, so a cell of bad items gives an empty list, not null.
    for (const std::string& item : engine::Text::Split(rewards, ';')) {
        const auto parts = engine::Text::Split(item, ',');
        if (parts.size() != 2) continue;
        if (const auto number = engine::Text::TryParseInt32(parts[1]))
            list->push_back({parts[0], *number});
    }
    return list;
}

template class GFramework::GConfigDataTable<ConfigAchievementRecord>;

ConfigAchievement::Record ConfigAchievement::GetObjectsById(int id) const {
    return FindRecordByIndex<int>("id", id);
}

// The name and the int key type must match the lookup in GetObjectsById.
void ConfigAchievement::OnDataLoaded() {
    RebuildIndexField<int>("id");
}
