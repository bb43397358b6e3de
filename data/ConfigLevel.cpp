/*
 * Turns the text cells of a level row into typed lists and finds rows by level number. The record
 * keeps its cells as raw strings and each getter parses them again, so callers receive their own
 * copies. Mission and bottle cells share one pair parser, which tolerates bad amounts, while the
 * plain id lists go through ConfigCells.
 */
#include "data/ConfigLevel.h"

#include "data/ConfigCells.h"
#include "data/ZQConfigDataTableImpl.h"
#include "engine/core/Text.h"
#include "records/BottlePrefabName.h"

using engine::Text;

void ConfigLevelRecord::Register() {
    using R = ConfigLevelRecord;
    engine::Reflect<R>("ConfigLevelRecord")
        .Field("level", &R::level)
        .Field("time", &R::time)
        .Field("live", &R::live)
        .Field("reward", &R::reward)
        .Field("scorePass", &R::scorePass)
        .Field("missions", &R::missions)
        .Field("machines", &R::machines)
        .Field("bottles", &R::bottles)
        .Field("background", &R::background)
        .Field("effects", &R::effects)
        .Field("effectsRate", &R::effectsRate)
        .Field("amountDog", &R::amountDog)
        .Field("patterns", &R::patterns)
        .Field("maxDog", &R::maxDog)
        .Field("bossID", &R::bossID)
        .Field("effectPatterns", &R::effectPatterns);
}

namespace {
// Calls `take(kind, amountText)` for each "Kind,amount" item until one is not a pair.
template <typename F>
void ForEachPair(std::string_view cell, F take) {
    if (cell.empty()) return;
    for (const auto& item : Text::Split(cell, ';')) {
        const auto parts = Text::Split(item, ',');
        // Ends the whole cell instead of skipping the item: "MeoXanh,5;Dog;Bomb,1" yields only the
        // MeoXanh pair. A trailing semicolon does no harm, because its empty item merely ends the
        // walk.
        if (parts.size() != 2) return;
        take(Text::ParseEnum<BottleType>(parts[0]), parts[1]);
    }
}
}  // namespace

std::vector<MissionData> ConfigLevelRecord::getBottleRequireFromString(std::string_view str) {
    std::vector<MissionData> out;
    ForEachPair(str, [&](BottleType kind, const std::string& amountText) {
        MissionData m;
        m.target = kind;
        // An amount that does not parse or is not above zero keeps the entry, with the defaults of
        // MissionData. "Dog,3" sets both amount and total to 3.
        if (const auto amount = Text::TryParseInt32(amountText); amount && *amount > 0) {
            m.amount = *amount;
            m.total = *amount;
        }
        out.push_back(m);
    });
    return out;
}

std::vector<BottleData> ConfigLevelRecord::GetBottles() const {
    std::vector<BottleData> out;
    ForEachPair(bottles, [&](BottleType kind, const std::string& rateText) {
        BottleData b;
        b.type = kind;
        // A weight of zero or less does not remove the bottle: "Bomb,0" is still added, with the
        // default rate of BottleData.
        if (const auto rate = Text::TryParseFloat(rateText); rate && *rate > 0) b.rate = *rate;
        out.push_back(b);
    });
    return out;
}

// Gives one name per bottle entry in cell order, so a kind listed twice appears twice.
std::vector<std::string> ConfigLevelRecord::GetBottlesRes() const {
    std::vector<std::string> out;
    for (const BottleData& b : GetBottles())
        out.push_back(BottlePrefabName::GetBottle(b.type));
    return out;
}

std::vector<int> ConfigLevelRecord::GetMachine() const {
    return ConfigCells::IntList(machines);
}

// Semicolons separate groups and commas separate ids, so "1,2;3" becomes [[1, 2], [3]].
std::vector<std::vector<int>> ConfigLevelRecord::GetPattern() const {
    std::vector<std::vector<int>> out;
    if (patterns.empty()) return out;
    for (const auto& group : Text::Split(patterns, ';')) {
        std::vector<int> ids;  // an empty group is an empty item: a format error
        for (const auto& id : Text::Split(group, ','))
            ids.push_back(Text::ParseInt32(id));
        out.push_back(std::move(ids));
    }
    return out;
}

// Unknown effect names are skipped, so the result can be shorter than the cell; a bad machine id
// throws instead.
std::vector<eBottleEffect> ConfigLevelRecord::GetEffects() const {
    return ConfigCells::EnumList<eBottleEffect>(effects);
}

std::vector<int> ConfigLevelRecord::GetEffectPatterns() const {
    return ConfigCells::IntList(effectPatterns);
}

// Has no empty check, so an empty text gives one empty item, not an empty list.
std::vector<std::string> ConfigLevelRecord::GetStringData(std::string_view data) {
    return Text::Split(data, ';');
}

bool ConfigLevel::HasLevel(int lvl) const {
    for (const ConfigLevelRecord& r : Records())
        if (r.level == lvl) return true;
    return false;
}

template class ZQFramework::ZQConfigDataTable<ConfigLevelRecord>;

void ConfigLevel::RebuildIndex() {
    RebuildIndexByField<int>("level", false);
}

// The id is matched against the level column, the field that RebuildIndex prepares.
const ConfigLevelRecord* ConfigLevel::GetLeveByID(int id) const {
    return GetRecordByIndex<int>("level", id);
}
