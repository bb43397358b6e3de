/*
 * Lays out in advance which bottle and which effect stands at each position of a level step.
 * InitBottleStack spreads both over the three thirds of the step, so that one kind does not bunch
 * up, and files the result under the step's Id. It also stores each bottle's parameter list, from
 * which GetBottleFromParam later draws bottle ids until the list is used up.
 */
#include "records/BottleShotManager.h"

#include <array>

#include "app/Utils.h"
#include "data/ConfigBottleBox.h"
#include "data/ConfigBottleEffectBox.h"
#include "data/ConfigLevelStep.h"
#include "data/ConfigManager.h"
#include "play/GamePlayManager.h"

namespace {

using Ranges = std::array<std::vector<int>, 3>;

// Positions 0..total split into thirds by integer division.
Ranges Thirds(int total) {
    Ranges r;
    // With total 7, a is 2 and b is 4, so the thirds hold 2, 2 and 3 positions. With total 1 the
    // first two are empty.
    const int a = total / 3, b = 2 * total / 3;
    for (int i = 0; i < total; ++i)
        r[static_cast<std::size_t>(i < a ? 0 : i < b ? 1 : 2)].push_back(i);
    return r;
}

// From the pointer on, the first range (of the three, in turn) that has a free position.
int NextRange(const Ranges& r, int pointer) {
    for (int k = 0; k < 3; ++k) {
        const int i = (pointer + k) % 3;
        if (!r[static_cast<std::size_t>(i)].empty()) return i;
    }
    return -1;
}

// Takes a random free position of range `i`.
int TakeFrom(Ranges& r, int i) {
    // The range must not be empty; callers pick it with NextRange, which skips empty ones.
    auto& list = r[static_cast<std::size_t>(i)];
    const int at = Utils::rand().Next(0, static_cast<int>(list.size()));
    const int pos = list[static_cast<std::size_t>(at)];
    // Removing the position keeps it from being handed out twice.
    list.erase(list.begin() + at);
    return pos;
}

}  // namespace

void BottleShotManager::InitBottleStack() {
    const GamePlayManager* gpm = GamePlayManager::instance.get();
    if (!gpm) return;
    InitBottleStack(gpm->stepList);
}

void BottleShotManager::InitBottleStack(const std::vector<ConfigLevelStepRecord>& steps) {
    bottleStacks.clear();
    for (const ConfigLevelStepRecord& step : steps) {
        std::vector<ConfigBottleBoxRecord> kept;
        int total = 0;
        if (ConfigManager::configBottleBox)
            if (auto box = ConfigManager::configBottleBox->getAllBottleRateByID(step.bottleBoxID))
                for (const auto& rec : *box)
                    if (rec && rec->count >= 1) {
                        kept.push_back(*rec);
                        total += rec->count;
                    }
        // A step without bottles gets no entry, and GetStackByStepID returns null for it.
        if (total < 1) continue;
        auto& stack = bottleStacks[step.Id];
        stack.assign(static_cast<std::size_t>(total), ShotBottleData{});
        Ranges ranges = Thirds(total);
        // The pointer carries over from one bottle kind to the next. With four of A and two of B
        // in six positions, A takes thirds 0, 1, 2, 0 and B goes on with 1 and 2.
        int pointer = 0;
        for (const ConfigBottleBoxRecord& rec : kept) {
            SetBottleParam(step.Id, rec.bottlePrefab, rec.GetParams());
            for (int n = 0; n < rec.count; ++n) {
                const int i = NextRange(ranges, pointer);
                if (i < 0) break;
                stack[static_cast<std::size_t>(TakeFrom(ranges, i))].id = rec.bottlePrefab;
                pointer = (i + 1) % 3;
            }
        }
        if (!ConfigManager::configBottleEffectBox) continue;
        auto effects = ConfigManager::configBottleEffectBox->getAllByBoxID(step.effectBoxID);
        if (!effects || effects->empty()) continue;
        // Fresh ranges, since the bottles used up the first set. Effects fall independently of the
        // bottle kinds, at most one to a position.
        ranges = Thirds(total);
        int effectPointer = 0;
        for (const auto& rec : *effects) {
            if (!rec) continue;
            // A fractional rate rounds up: 2.5 runs for n = 0, 1 and 2 and places three effects.
            for (int n = 0; static_cast<float>(n) < rec->rate; ++n) {
                const int i = NextRange(ranges, effectPointer);
                // With all positions taken, the remaining rounds place nothing.
                if (i < 0) continue;
                stack[static_cast<std::size_t>(TakeFrom(ranges, i))].effect = rec->effectID;
                effectPointer = (i + 1) % 3;
            }
        }
    }
}

// The pointer leads into bottleStacks and ends with the next InitBottleStack, which clears that
// map.
const std::vector<ShotBottleData>* BottleShotManager::GetStackByStepID(int id) const {
    const auto it = bottleStacks.find(id);
    return it == bottleStacks.end() ? nullptr : &it->second;
}

void BottleShotManager::SetBottleParam(int stepID, const std::string& id, ParamList list) {
    if (!list || list->empty()) return;
    // A second list for the same step and bottle replaces the first.
    bottleParamDic[stepID][id] = std::move(list);
}

std::optional<std::string> BottleShotManager::GetBottleFromParam(const std::string& id) {
    const GamePlayManager* gpm = GamePlayManager::instance.get();
    // Without a running game the lookup uses step 0.
    return GetBottleFromParam(gpm ? gpm->GetCurrentStepID() : 0, id);
}

std::optional<std::string> BottleShotManager::GetBottleFromParam(int stepID,
                                                                 const std::string& id) {
    const auto step = bottleParamDic.find(stepID);
    if (step == bottleParamDic.end()) return std::nullopt;
    const auto entry = step->second.find(id);
    if (entry == step->second.end() || !entry->second || entry->second->empty())
        return std::nullopt;
    auto& list = *entry->second;
    // The draw picks among entries and does not weigh them by count: entries with counts 5 and 1
    // have the same chance while both remain.
    const auto at = static_cast<std::size_t>(Utils::rand().Next(0, static_cast<int>(list.size())));
    std::string drawn = list[at].bottleId;
    // An entry with count 2 can be drawn twice and is then removed; once the list is empty, the
    // check above returns no bottle.
    if (--list[at].count <= 0) list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    return drawn;
}
