/*
 * Maps the launch machine columns to record fields, indexes machines by id and parses the cells
 * that hold angles, a bottle kind and positions. The getters work from the stored text on each
 * call and cache nothing.
 */
#include "data/ConfigMachine.h"

#include "data/ConfigCells.h"
#include "data/ZQConfigDataTableImpl.h"
#include "engine/core/Text.h"

using engine::Text;

void ConfigMachineRecord::Register() {
    using R = ConfigMachineRecord;
    engine::Reflect<R>("ConfigMachineRecord")
        .Field("id", &R::id)
        .Field("runDelay", &R::runDelay)
        .Field("endTime", &R::endTime)
        .Field("minDelayPerTurn", &R::minDelayPerTurn)
        .Field("maxDelayPerTurn", &R::maxDelayPerTurn)
        .Field("delayPerShot", &R::delayPerShot)
        .Field("minShotBottlePerTurn", &R::minShotBottlePerTurn)
        .Field("maxShotBottlePerTurn", &R::maxShotBottlePerTurn)
        .Field("dir", &R::dir)
        .Field("minPower", &R::minPower)
        .Field("maxPower", &R::maxPower)
        .Field("posX", &R::posX)
        .Field("posY", &R::posY)
        .Field("randomDir", &R::randomDir)
        .Field("bottle", &R::bottle)
        .Field("isShotInverse", &R::isShotInverse)
        .Field("IsSticky", &R::IsSticky)
        .Field("patternShot", &R::patternShot)
        .Field("patternPos", &R::patternPos)
        .Field("stickyTime", &R::stickyTime)
        .Field("patternTime", &R::patternTime);
}

// An empty cell gives no angles at all, not a single 0, so callers have to handle an empty list.
std::vector<float> ConfigMachineRecord::GetDir() const {
    return ConfigCells::FloatList(dir);
}

BottleType ConfigMachineRecord::GetBottle() const {
    // Empty text is a legal value here, so it is answered before ParseEnum, which expects a name.
    if (bottle.empty()) return BottleType::None;
    return Text::ParseEnum<BottleType>(bottle);
}

std::vector<engine::Vector3> ConfigMachineRecord::GetPatternPos() const {
    std::vector<engine::Vector3> out;
    if (patternPos.empty()) return out;
    for (const auto& item : Text::Split(patternPos, ';')) {
        const auto parts = Text::Split(item, ',');
        // Components after the second are ignored and z is 0: "1,2,9" gives (1, 2, 0), while "1"
        // throws. A trailing semicolon throws too, since its empty item has only one part.
        if (parts.size() < 2)
            throw engine::FormatError("pattern position '" + item + "' needs x and y");
        out.emplace_back(Text::ParseFloat(parts[0]), Text::ParseFloat(parts[1]), 0.0f);
    }
    return out;
}

template class ZQFramework::ZQConfigDataTable<ConfigMachineRecord>;

void ConfigMachine::RebuildIndex() {
    RebuildIndexByField<int>("id", false);
}

const ConfigMachineRecord* ConfigMachine::GetMachineByID(int id) const {
    return GetRecordByIndex<int>("id", id);
}
