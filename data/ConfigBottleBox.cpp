/*
 * Backs the bottle box table: records are grouped by id, so one box can span several rows, and
 * each row's param cell unpacks into bottle names with counts.
 */
#include "data/ConfigBottleBox.h"

#include "data/GConfigDataTableImpl.h"
#include "engine/core/Text.h"

void ConfigBottleBoxRecord::Register() {
    using R = ConfigBottleBoxRecord;
    engine::Reflect<R>("ConfigBottleBoxRecord")
        .Field("id", &R::id)
        .Field("bottlePrefab", &R::bottlePrefab)
        .Field("count", &R::count)
        .Field("param", &R::param)
        .Field("descript", &R::descript);
}

std::shared_ptr<std::vector<BottleShotManager::BottleParam>> ConfigBottleBoxRecord::GetParams()
    const {
    if (param.empty()) return nullptr;
    auto list = std::make_shared<std::vector<BottleShotManager::BottleParam>>();
    for (const std::string& item : engine::Text::Split(param, ';')) {
        const auto parts = engine::Text::Split(item, ':');
        if (parts.size() != 2) continue;
        // "bottleA:3;bottleB:1" gives {bottleA, 3} and {bottleB, 1}. "bottleA:x" stays in the list
        // with 0, and a name given twice stays as two entries.
        list->push_back({parts[0], engine::Text::TryParseInt32(parts[1]).value_or(0)});
    }
    return list;
}

template class GFramework::GConfigDataTable<ConfigBottleBoxRecord>;

std::shared_ptr<ConfigBottleBox::RecordList> ConfigBottleBox::getAllBottleRateByID(int id) const {
    return FindRecordsByIndex<int>("id", id);
}

// getAllBottleRateByID searches this index by the same name and type.
void ConfigBottleBox::OnDataLoaded() {
    RebuildIndexField<int>("id");
}
