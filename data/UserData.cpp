/*
 * Holds the player's record in memory and moves it between PlayerPrefs and the running game. Init
 * comes first: it creates the instance, loads the stored values and only then starts the lives
 * timer, which reads and changes those lives. Purse, inventory, scores and lives then change in
 * memory and are stored by SaveData, which also has StaminaCounter store its timer; SaveStamina
 * stores the lives count alone. StaminaCalculate grants lives for time away only when that timer
 * does not.
 */
#include "data/UserData.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>

#include "data/GameConstant.h"
#include "data/StaminaCounter.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/services/Reachability.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"

using engine::Log;
using engine::PlayerPrefs;

namespace {

// Whole seconds, the unit of lastSyncTime and refilledUntil.
std::int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Time::Now().time_since_epoch())
        .count();
}

// An inventory count near either end of int stops there rather than wrap to the other sign;
// what does not fit is named in a warning, as the purse does.
int AddToCount(const char* who, const std::string& item, int count, int amount) {
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    // Summed in 64 bits so the overflow can be seen: 2147483640 plus 10 is 2147483650, so the
    // count stops at 2147483647 and the warning says 3 of 10 were not added.
    const std::int64_t sum = std::int64_t{count} + amount;
    if (sum > kMax || sum < kMin) {
        const std::int64_t bound = sum > kMax ? kMax : kMin;
        Log::Warning(std::string(who) + ": the inventory holds at " +
                     (sum > kMax ? "most " : "least ") + std::to_string(bound) + " " + item + "; " +
                     std::to_string(sum - bound) + " of " + std::to_string(amount) + " not added");
        return static_cast<int>(bound);
    }
    return static_cast<int>(sum);
}

}  // namespace

// Used when no inventory is stored or the stored one cannot be read. The entry is there even at
// count 0 because several methods below change only items already in the map.
const InventoryMap& UserData::defaultInventory() {
    static const InventoryMap inventory = [] {
        InventoryMap m;
        m.emplace("BombShield", InventoryInfo("BombShield", 0));
        return m;
    }();
    return inventory;
}

std::string UserData::NewUid() {
    // A seeded run (tests, --seed) makes the same player id each time.
    static std::mt19937_64 gen{engine::RandomGenerator::processSeeded()
                                   ? static_cast<std::uint64_t>(engine::RandomGenerator().Next())
                                   : std::uint64_t{std::random_device{}()}};
    std::uniform_int_distribution<int> nibble(0, 15);
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 32; ++i) {
        // The positions count digits, not characters written, which gives groups of 8, 4, 4, 4 and
        // 12 digits, 36 characters in all.
        if (i == 8 || i == 12 || i == 16 || i == 20) out.push_back('-');
        int v = nibble(gen);
        if (i == 12) v = 4;            // version 4
        // Keeps the two low random bits and sets the top bit: 6 becomes 8 | 2 = 10, written "a".
        // The digit is one of 8, 9, a and b.
        if (i == 16) v = 8 | (v & 3);  // variant 10xx
        out.push_back(hex[v]);
    }
    return out;
}

void UserData::Init() {
    // Replaces any earlier record, dropping its unsaved changes. The load must precede
    // StaminaCounter::Init, which may add lives that a later load would overwrite.
    instance = std::make_unique<UserData>();
    instance->LoadLocalData();
    StaminaCounter::Init();
}

void UserData::LoadLocalData() {
    uid = PlayerPrefs::GetString("uid", "");
    if (uid.empty()) uid = NewUid();  // written with the next save
    coin = PlayerPrefs::GetInt("coin", GameConstant::DEFAULT_COIN);
    gem = PlayerPrefs::GetInt("gem", GameConstant::DEFAULT_GEM);
    // A missing value means full lives; a stored one outside 0 to MAX_STAMINA is pulled to the
    // nearer end.
    stamina = std::clamp(PlayerPrefs::GetInt("stamina", GameConstant::MAX_STAMINA), 0,
                         GameConstant::MAX_STAMINA);
    lastSyncTime = PlayerPrefs::GetInt64("lastSync", 0);
    const std::string inventoryText =
        PlayerPrefs::GetString("inventory", InventoryToJson(defaultInventory()));
    // Emptied first so that a failed parse leaves nothing behind and the fallback below can tell.
    inventory.reset();
    if (auto read = InventoryFromJson(inventoryText)) inventory.emplace(std::move(*read));
    if (!inventory) {
        // A damaged inventory must not cost the rest of the record.
        Log::Error("inventory unreadable, starting from the default: " + inventoryText);
        inventory.emplace(defaultInventory());
    }
    bestArcade = PlayerPrefs::GetInt("bestArcade", 0);
    bestZen = PlayerPrefs::GetInt("bestZen", 0);
    bestClassic = PlayerPrefs::GetInt("bestClassic", 0);
    level = PlayerPrefs::GetInt("level", 1);
    isLoggedIn = PlayerPrefs::GetInt("isLoggedIn", 0) == 1;
    version = PlayerPrefs::GetInt("version", 1);
    Log::Info(LogLine("Load Local Data"));
}

std::string UserData::LogLine(std::string_view what) const {
    return engine::Text::Format(
        std::string(what) + " uid:{0} coin:{1} arcade:{2} zen:{3} classic:{4}", uid, coin,
        bestArcade, bestZen, bestClassic);
}

void UserData::SaveData() {
    if (!instance) {
        Log::Error("Save Local Data: no player record");
        return;
    }
    UserData& d = *instance;
    // The point from which StaminaCalculate counts time away after the next load.
    d.lastSyncTime = UnixNow();
    // The counter only rises; at its top it stays there rather than turn negative.
    if (d.version < std::numeric_limits<int>::max())
        d.version += 1;
    else
        Log::Warning("Save Local Data: the save counter is at its top and stays there");
    PlayerPrefs::SetString("uid", d.uid);
    PlayerPrefs::SetInt("coin", d.coin);
    PlayerPrefs::SetInt("gem", d.gem);
    PlayerPrefs::SetInt64("lastSync", d.lastSyncTime);
    // Goes through Inventory() so that a record without a map stores an empty one.
    PlayerPrefs::SetString("inventory", InventoryToJson(d.Inventory()));
    PlayerPrefs::SetInt("level", d.level);
    PlayerPrefs::SetInt("version", d.version);
    PlayerPrefs::SetInt("bestArcade", d.bestArcade);
    PlayerPrefs::SetInt("bestZen", d.bestZen);
    PlayerPrefs::SetInt("bestClassic", d.bestClassic);
    PlayerPrefs::SetInt("isLoggedIn", d.isLoggedIn ? 1 : 0);
    // Lives and their refill timer are kept with the rest, so a restart loses neither.
    PlayerPrefs::SetInt("stamina", d.stamina);
    // Reads the lives from this same record and sets or deletes its own keys, so it has to run
    // before PlayerPrefs::Save for them to go out with the rest.
    StaminaCounter::Save();
    PlayerPrefs::Save();
    Log::Info(d.LogLine("Save Local Data"));
}

// Sets only this key: the time stamp, the save counter and the refill timer stay as the last full
// save left them.
void UserData::SaveStamina() {
    if (!instance) return;
    PlayerPrefs::SetInt("stamina", instance->stamina);
}

// Creates an empty map on first use, so callers can hold the reference without a check.
InventoryMap& UserData::Inventory() {
    if (!inventory) inventory.emplace();
    return *inventory;
}

void UserData::AddBoosterToUse(Booster booster) {
    if (!onUseBooster) onUseBooster.emplace();
    // Each booster is listed at most once; RejectBooster relies on this when it erases a single
    // entry.
    if (std::find(onUseBooster->begin(), onUseBooster->end(), booster) == onUseBooster->end())
        onUseBooster->push_back(booster);
}

void UserData::RejectBooster(Booster booster) {
    if (!onUseBooster) return;
    const auto it = std::find(onUseBooster->begin(), onUseBooster->end(), booster);
    if (it != onUseBooster->end()) onUseBooster->erase(it);
}

bool UserData::IsBoosterOnUse(Booster booster) const {
    return onUseBooster &&
           std::find(onUseBooster->begin(), onUseBooster->end(), booster) != onUseBooster->end();
}

bool UserData::UseItem(const std::string& item, int amount) {
    auto& inv = Inventory();
    const auto it = inv.find(item);
    // All or nothing: with 2 in stock, asking for 3 gives -1, so it returns false and takes none.
    // An unknown item is refused too.
    if (it == inv.end() || std::int64_t{it->second.m_Count} - amount < 0) return false;
    it->second.m_Count -= amount;
    return true;
}

// Gives back one piece. An unknown item is ignored here, whereas AddItem would create it.
void UserData::UnUseItem(const std::string& item) {
    auto& inv = Inventory();
    if (const auto it = inv.find(item); it != inv.end())
        it->second.m_Count = AddToCount("UnUseItem", item, it->second.m_Count, 1);
}

void UserData::SetBoosterAmount(Booster item, int num) {
    auto& inv = Inventory();
    const auto it = inv.find(engine::EnumName(item));
    if (num > 0 && it != inv.end()) it->second.m_Count = num;
}

void UserData::AddItemAmount(Booster item, int num) {
    auto& inv = Inventory();
    const std::string name = engine::EnumName(item);
    const auto it = inv.find(name);
    // Applies only when the result stays above 0: from 3, adding -2 leaves 1, while -3 is ignored
    // and leaves 3.
    if (it == inv.end() || std::int64_t{it->second.m_Count} + num <= 0) return;
    it->second.m_Count = AddToCount("AddItemAmount", name, it->second.m_Count, num);
    Log::Info("InventoryInfo " + std::to_string(it->second.m_Count));
}

void UserData::AddItem(const std::string& id, int count) {
    if (id.empty()) return;
    auto& inv = Inventory();
    if (const auto it = inv.find(id); it != inv.end())
        it->second.m_Count = AddToCount("AddItem", id, it->second.m_Count, count);
    else
        inv.emplace(id, InventoryInfo(id, count));
}

bool UserData::HaveItem(const std::string& id) {
    if (id.empty()) return false;
    auto& inv = Inventory();
    const auto it = inv.find(id);
    return it != inv.end() && it->second.m_Count > 0;
}

// Picks the field for the mode, then raises it only for a strictly higher score; other modes
// change nothing.
void UserData::SetBestScore(GameMode gameMode, int Score) {
    int* best = nullptr;
    switch (gameMode) {
        case GameMode::Classic:
            best = &bestClassic;
            break;
        case GameMode::Zen:
            best = &bestZen;
            break;
        case GameMode::Arcade:
            best = &bestArcade;
            break;
        default:
            return;
    }
    if (Score > *best) *best = Score;
}

void UserData::AddCoin(int amount) {
    if (amount <= 0) return;
    const int old = coin;
    // A purse near the top is filled to the top, never wrapped to a debt.
    const int room = std::numeric_limits<int>::max() - std::max(old, 0);
    // With 5 coins of room, adding 8 fills the purse and reports 3 of 8 not added. A purse already
    // full returns below without raising the event.
    if (amount > room) {
        Log::Warning("AddCoin: the purse holds at most " +
                     std::to_string(std::numeric_limits<int>::max()) + " coins; " +
                     std::to_string(amount - room) + " of " + std::to_string(amount) +
                     " not added");
        amount = room;
        if (amount == 0) return;
    }
    // Raised before the field changes: listeners must use the two arguments, since coin still
    // holds the old value during the call. SubCoin keeps the same order.
    changeCoinEvent.Invoke(old, old + amount);
    coin = old + amount;
}

bool UserData::SubCoin(int amount) {
    // A negative price would pay the player: refused like a price beyond the purse.
    if (amount < 0 || coin < amount) return false;
    const int old = coin;
    changeCoinEvent.Invoke(old, old - amount);
    coin = old - amount;
    return true;
}

void UserData::AddStamina(int amount) {
    if (amount <= 0) return;
    stamina = std::min(stamina + amount, GameConstant::MAX_STAMINA);
}

// Takes the change as zero or a negative number, as StaminaCounter passes it: -1 takes 3 lives to
// 2 and leaves 0 at 0.
void UserData::SubStamina(int amount) {
    stamina = std::max(stamina + amount, 0);
}

// Spends exactly one life and reports whether there was one; the refill timer is not touched.
bool UserData::SubStamina() {
    if (stamina <= 0) return false;
    --stamina;
    return true;
}

int UserData::StaminaCalculate() {
    // The lives timer resumes from the last save itself: granting here too would count the
    // same time twice.
    if (StaminaCounter::OwnsRefill()) return 0;
    if (lastSyncTime <= 0) return 0;  // never saved: no time to count from
    const std::int64_t now = UnixNow();
    // lastSyncTime does not move here, so refilledUntil keeps a second call before the next save
    // from granting the same periods again.
    const std::int64_t from = std::max(lastSyncTime, refilledUntil);
    if (now <= from) return 0;  // no time passed, or the clock went back
    // Whole periods only: 4000 s at 1800 s each give 2 lives. Below the cap, refilledUntil then
    // moves 3600 s on, and the other 400 s count toward the next life.
    const std::int64_t periods = (now - from) / StaminaCounter::kSecondsPerLife;
    const int before = stamina;
    stamina = static_cast<int>(
        std::min<std::int64_t>(std::max(stamina, 0) + periods, GameConstant::MAX_STAMINA));
    // Full lives leave nothing to carry; otherwise the part of a period left over still counts.
    refilledUntil = stamina >= GameConstant::MAX_STAMINA
                        ? now
                        : from + periods * StaminaCounter::kSecondsPerLife;
    return std::max(stamina - before, 0);
}

bool UserData::CheckConnection() {
    return engine::Reachability::IsReachable();
}
