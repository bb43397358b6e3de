#pragma once
// The local player record, kept in the preference store: identifier, coins, gems, lives, best
// scores, reached level, save counter and time, logged-in flag, the inventory (stored as JSON
// text) and the boosters chosen for the next game.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/Booster.h"
#include "data/GameMode.h"
#include "records/InventoryInfo.h"
#include "engine/core/Event.h"

class UserData {
  public:
    // A new player's inventory: no bomb shields yet.
    static const InventoryMap& defaultInventory();

    std::string uid;
    int coin = 0;
    int gem = 0;
    int stamina = 0;  // lives, 0 to 5
    int bestArcade = 0;
    int bestZen = 0;
    int bestClassic = 0;
    // (old, new), raised before `coin` takes the new value.
    engine::Event<int, int> changeCoinEvent;
    int level = 0;                  // the level reached
    int playingLevel = 0;           // the level last picked on the grid; not stored
    int version = 0;                // raised by every save
    std::int64_t lastSyncTime = 0;  // Unix seconds of the last save
    bool isLoggedIn = false;
    // The one record; empty until Init.
    inline static std::unique_ptr<UserData> instance;
    // Boosters for the next game, in the order chosen; no list until the first is added.
    std::optional<std::vector<Booster>> onUseBooster;

    // A fresh record, loaded from the store; the earlier one (and its listeners) is dropped.
    static void Init();
    // Writes the record and saves the store.
    static void SaveData();
    static void SaveStamina();

    InventoryMap& Inventory();
    void AddBoosterToUse(Booster booster);
    void RejectBooster(Booster booster);
    void ResetBooster() { onUseBooster.emplace(); }
    bool IsBoosterOnUse(Booster booster) const;
    bool UseItem(const std::string& item, int amount);
    void UnUseItem(const std::string& item);
    void SetBoosterAmount(Booster item, int num);
    void AddItemAmount(Booster item, int num);
    void AddItem(const std::string& id, int count);
    bool HaveItem(const std::string& id);
    void SetBestScore(GameMode gameMode, int Score);
    void AddCoin(int amount);
    bool SubCoin(int amount);
    void AddStamina(int amount);
    void SubStamina(int amount);
    bool SubStamina();
    bool HaveStamina() const { return stamina > 0; }
    // Lives back for each whole 1800 s since the last save, up to five; answers how many came
    // back. Time once granted is not granted again, and while the lives timer owns the refill
    // (running, or stored to be resumed) this grants nothing.
    int StaminaCalculate();
    // Whether the device reports any network reachability.
    static bool CheckConnection();

    // The stored text form: {"Id":{"m_Id":"Id","m_Count":3},...}, compact, in map order.
    static std::string InventoryToJson(const InventoryMap& inventory);
    // Nothing when the text is not such an object.
    static std::optional<InventoryMap> InventoryFromJson(std::string_view text);
    // A random identifier, 8-4-4-4-12 lower-case hexadecimal digits.
    static std::string NewUid();

  private:
    void LoadLocalData();
    std::string LogLine(std::string_view what) const;
    std::optional<InventoryMap> inventory;
    std::int64_t refilledUntil = 0;  // Unix seconds up to which lives were granted by time
};
