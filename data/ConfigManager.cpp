/*
 * Loads the shared tables in two stages and derives lookup maps from them. Init stores a callback
 * and loads the object, effect, combo and preload tables at once; others load by name through
 * LoadDynamicConfig, which LoadAllDynamicConfig calls for each listed name before it runs the
 * callbacks. Tables and maps are static and shared by the whole process, while the list of names
 * to fetch belongs to the instance. Record registration is a separate step that Init does not
 * perform.
 */
#include "data/ConfigManager.h"

#include <optional>

#include "data/ConfigVersion.h"
#include "data/TextFileUtils.h"
#include "engine/core/Log.h"
#include "online/messages/MessageManager.h"
#include "online/messages/NetworkConfigComp.h"

namespace {

// The pointer alone decides: a table that exists is not loaded again until Reset clears it,
// whatever it contains. LoadDataConfig has no such check and appends to an existing table.
template <typename T>
void LoadOnce(std::shared_ptr<T>& table, const std::string& path) {
    if (!table) ConfigManager::LoadDataConfig(table, {path});
}

}  // namespace

const std::vector<std::string>& ConfigManager::dynamicConfigs() {
    static const std::vector<std::string> names = {"ConfigLevel",
                                                   "ConfigPattern",
                                                   "ConfigLevelStep",
                                                   "ConfigMachine",
                                                   "ConfigBottleBox",
                                                   "ConfigBottleEffectBox",
                                                   "ConfigAchievement",
                                                   "ConfigShop",
                                                   "ConfigUserItem",
                                                   "ConfigStringLevelInfo",
                                                   "ConfigStringAchievement",
                                                   "ConfigStringAchievementGroup",
                                                   "ConfigStringShop",
                                                   "ConfigStringTip",
                                                   "ConfigStringUserItem",
                                                   "ConfigGallery",
                                                   "ConfigTip",
                                                   "ConfigStringGallery",
                                                   "ConfigDailyReward",
                                                   "ConfigPurchase",
                                                   "ConfigConstant",
                                                   "ConfigString",
                                                   "ConfigBooster"};
    return names;
}

// Covers records of the second framework; ConfigLevelRecord and ConfigMachineRecord, for example,
// are not registered here. A new table that indexes by field needs its record added.
void ConfigManager::RegisterRecords() {
    ConfigAchievementRecord::Register();
    ConfigBootleGameOLRecord::Register();
    ConfigBottleBoxRecord::Register();
    ConfigBottleEffectRecord::Register();
    ConfigBottleEffectBoxRecord::Register();
    ConfigBottlePreloadRecord::Register();
    ConfigConstantRecord::Register();
    ConfigDailyRewardRecord::Register();
    ConfigGalleryRecord::Register();
    ConfigLevelStepRecord::Register();
    ConfigObjectComboRecord::Register();
    ConfigObjectPrefabRecord::Register();
    ConfigPurchaseRecord::Register();
    ConfigShopRecord::Register();
    ConfigTipRecord::Register();
    ConfigUserItemRecord::Register();
    ConfigVersionRecord::Register();
}

void ConfigManager::LoadAllDynamicConfig(const std::function<void()>& cb) {
    for (const std::string& name : dynamicConfigs())
        LoadDynamicConfig(name);
    // Every listed name has been handled before either callback runs. The caller's cb goes first,
    // then the stored initCallback; both may be empty.
    if (cb) cb();
    if (initCallback) initCallback(std::any());
}

void ConfigManager::LoadDynamicConfig(const std::string& prefKey) {
    // Both names lead to the bottle box table, so whichever comes second finds the pointer set and
    // does nothing. configMachine is not touched.
    if (prefKey == "ConfigMachine" || prefKey == "ConfigBottleBox") {
        LoadOnce(configBottleBox, "Config/ConfigBottleBox");
    } else if (prefKey == "ConfigLevelStep") {
        LoadOnce(configLevelStep, "Config/ConfigLevelStep");
    } else if (prefKey == "ConfigBottleEffectBox") {
        LoadOnce(configBottleEffectBox, "Config/ConfigBottleEffectBox");
    } else if (prefKey == "ConfigShop") {
        LoadOnce(configShop, "Config/ConfigShop");
    } else if (prefKey == "ConfigUserItem") {
        LoadOnce(configUserItem, "Config/ConfigUserItem");
    } else if (prefKey == "ConfigGallery") {
        LoadOnce(configGallery, "Config/ConfigGallery");
    } else if (prefKey == "ConfigDailyReward") {
        LoadOnce(configDailyReward, "Config/ConfigDailyReward");
    } else if (prefKey == "ConfigPurchase") {
        LoadOnce(configPurchase, "Config/ConfigPurchase");
    } else if (prefKey == "ConfigTip") {
        LoadOnce(configTip, "Config/ConfigTip");
        // Runs even when LoadOnce skipped the load, so the groups are rebuilt on each call.
        BuildTipGroups();
    } else if (prefKey == "ConfigAchievement") {
        LoadOnce(configAchievement, "Config/ConfigAchievement");
        BuildAchievementMaps();
    } else if (prefKey == "ConfigConstant") {
        LoadOnce(configConstant, "Config/ConfigConstant");
        // Also repeated on each call, so a table with a record overwrites changes made to the
        // statics in the meantime.
        if (configConstant) configConstant->Init();
    }
    // "ConfigLevel", "ConfigPattern", "ConfigBooster" belong to the first framework; the
    // string tables are not held here.
}

// Adds a tip to the list of each group it names. Starting from a new map avoids duplicates on a
// repeated call, and without a table leaves the map empty rather than null.
void ConfigManager::BuildTipGroups() {
    tipGroups = std::make_shared<std::map<int, TipList>>();
    if (!configTip) return;
    for (const auto& tip : configTip->records())
        for (const int group : tip->GetGroups())
            (*tipGroups)[group].push_back(tip);
}

// Files each achievement twice, by group number and by required item. Both maps are replaced
// before the null check, so old entries never survive a rebuild.
void ConfigManager::BuildAchievementMaps() {
    groupAchivement = std::make_shared<std::map<int, AchievementList>>();
    achievementByItems = std::make_shared<std::map<std::string, AchievementList>>();
    if (!configAchievement) return;
    for (const auto& record : configAchievement->records()) {
        (*groupAchivement)[record->group].push_back(record);
        (*achievementByItems)[record->requireItem].push_back(record);
    }
}

// The callback is only stored here; it fires from LoadAllDynamicConfig, not at the end of Init.
void ConfigManager::Init(std::function<void(const std::any&)> callback) {
    initCallback = std::move(callback);
    InitLevel();
}

void ConfigManager::InitLevel() {
    // Four sources go into one table, so their prefab records are held together. There is no guard
    // here: a second InitLevel runs another append load on the same tables.
    LoadDataConfig(configObjectPrefab, {"Config/ConfigObjectBottle", "Config/ConfigObjectInBottle",
                                        "Config/ConfigObjectVirtual", "Config/ConfigObjectEffect"});
    LoadDataConfig(configBottleEffect, {"Config/ConfigBottleEffect"});
    LoadDataConfig(configObjectCombo, {"Config/ConfigObjectCombo"});
    // Keyed by combo number; when two records share a number, the later one replaces the earlier.
    objectCombos = std::make_shared<std::map<int, ConfigObjectCombo::Record>>();
    if (configObjectCombo)
        for (const auto& combo : configObjectCombo->records())
            (*objectCombos)[combo->combo] = combo;
    LoadDataConfig(configBottlePreload, {"Config/ConfigBottlePreload"});
}

engine::Routine ConfigManager::LoadFileFromUrl(int index) {
    // The copy lives in the coroutine, so a SetNewVersionList call during a wait cannot change the
    // list being walked.
    const std::vector<std::string> names = newVersionList;  // this call's own copy
    // With three names, index 1 fetches the second and third, while index 3 or -1 ends the routine
    // without loading any table.
    if (index < 0 || index >= static_cast<int>(names.size())) {
        engine::Log::Warning("LoadFileFromUrl: no table name at " + std::to_string(index));
        co_return;
    }
    for (; index < static_cast<int>(names.size()); ++index) {
        // Checked for each name, because the settings may change while an earlier fetch is
        // awaited. Leaving here also skips the final load.
        if (!MessageManager::networkConfig) {
            engine::Log::Error("LoadFileFromUrl: the backend settings are not set up");
            co_return;
        }
        const std::string url =
            MessageManager::networkConfig->ServerUrl() + "Config/" + names[index] + ".txt";
        // Awaiting each fetch keeps them in sequence and keeps url alive for the callback, which
        // captures it by reference.
        co_await TextFileUtils::ReadFileFromUrl(url, [&url](const std::optional<std::string>& error,
                                                            const std::optional<std::string>&) {
            if (error) engine::Log::Warning("LoadFileFromUrl: " + url + ": " + *error);
        });
    }
    LoadAllDynamicConfig(nullptr);
}

// Tables and maps have to go together: a leftover table would make LoadOnce skip its load, and a
// leftover map would keep old records alive. newVersionList is an instance member and stays as it
// is.
void ConfigManager::Reset() {
    configBootleGameOL.reset();
    configLevelStep.reset();
    configMachine.reset();
    configBottleBox.reset();
    configObjectPrefab.reset();
    configPattern.reset();
    configLevel.reset();
    configBottleEffect.reset();
    configBottleEffectBox.reset();
    configGallery.reset();
    configAchievement.reset();
    configShop.reset();
    configUserItem.reset();
    configObjectCombo.reset();
    configBottlePreload.reset();
    configTip.reset();
    configDailyReward.reset();
    configPurchase.reset();
    configConstant.reset();
    groupLevels.reset();
    groupAchivement.reset();
    achievementByItems.reset();
    objectCombos.reset();
    tipGroups.reset();
    initCallback = nullptr;
}
