#pragma once
// Holds the tables of the second framework as process-wide statics, with a few maps built
// over them, and can fetch table texts from the backend. Its loads leave every table loaded
// but empty (GConfigDataTable never reads its text), so the maps stay empty too; a table that
// was never loaded, and a map never built, is null.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/Singleton.h"
#include "data/ConfigAchievement.h"
#include "data/ConfigBootleGameOL.h"
#include "data/ConfigBottleBox.h"
#include "data/ConfigBottleEffect.h"
#include "data/ConfigBottleEffectBox.h"
#include "data/ConfigBottlePreload.h"
#include "data/ConfigConstant.h"
#include "data/ConfigDailyReward.h"
#include "data/ConfigGallery.h"
#include "data/ConfigLevelStep.h"
#include "data/ConfigObjectCombo.h"
#include "data/ConfigObjectPrefab.h"
#include "data/ConfigPurchase.h"
#include "data/ConfigShop.h"
#include "data/ConfigTip.h"
#include "data/ConfigUserItem.h"
#include "engine/core/LogFwd.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

class ConfigMachine;
class ConfigPattern;
class ConfigLevel;
class ConfigLevelRecord;

class ConfigManager : public Singleton<ConfigManager> {
  public:
    using AchievementList = ConfigAchievement::RecordList;
    using TipList = ConfigTip::RecordList;

    inline static std::shared_ptr<ConfigBootleGameOL> configBootleGameOL;
    inline static std::shared_ptr<ConfigLevelStep> configLevelStep;
    inline static std::shared_ptr<ConfigMachine> configMachine;  // first framework; never set
    inline static std::shared_ptr<ConfigBottleBox> configBottleBox;
    inline static std::shared_ptr<ConfigObjectPrefab> configObjectPrefab;
    inline static std::shared_ptr<ConfigPattern> configPattern;  // first framework; never set
    inline static std::shared_ptr<ConfigLevel> configLevel;      // first framework; never set
    inline static std::shared_ptr<ConfigBottleEffect> configBottleEffect;
    inline static std::shared_ptr<ConfigBottleEffectBox> configBottleEffectBox;
    inline static std::shared_ptr<ConfigGallery> configGallery;
    inline static std::shared_ptr<ConfigAchievement> configAchievement;
    inline static std::shared_ptr<ConfigShop> configShop;
    inline static std::shared_ptr<ConfigUserItem> configUserItem;
    inline static std::shared_ptr<ConfigObjectCombo> configObjectCombo;
    inline static std::shared_ptr<ConfigBottlePreload> configBottlePreload;
    inline static std::shared_ptr<ConfigTip> configTip;
    inline static std::shared_ptr<ConfigDailyReward> configDailyReward;
    inline static std::shared_ptr<ConfigPurchase> configPurchase;
    inline static std::shared_ptr<ConfigConstant> configConstant;

    inline static std::shared_ptr<std::map<int, std::vector<ConfigLevelRecord>>> groupLevels;
    inline static std::shared_ptr<std::map<int, AchievementList>> groupAchivement;
    inline static std::shared_ptr<std::map<std::string, AchievementList>> achievementByItems;
    inline static std::shared_ptr<std::map<int, ConfigObjectCombo::Record>> objectCombos;
    inline static std::shared_ptr<std::map<int, TipList>> tipGroups;
    // Called with an empty value after every LoadAllDynamicConfig.
    inline static std::function<void(const std::any&)> initCallback;

    // The table names LoadAllDynamicConfig walks, in order.
    static const std::vector<std::string>& dynamicConfigs();

    // Registers the record fields that the tables index by.
    static void RegisterRecords();

    static void LoadAllDynamicConfig(const std::function<void()>& cb);
    // Loads one table by name (once per table) and rebuilds the maps over it; names of other
    // tables or of the first framework do nothing.
    static void LoadDynamicConfig(const std::string& prefKey);

    void Init(std::function<void(const std::any&)> callback);
    void InitLevel();
    void UnLoad() {}

    // The names of the tables to fetch from the backend; nothing in the game sets them.
    void SetNewVersionList(std::vector<std::string> names) { newVersionList = std::move(names); }
    // A routine: fetches <server base URL>Config/<name>.txt for each name from `index` on,
    // one after the other, then loads every table. A failed fetch is logged and skipped; the
    // texts are not used, since the tables never read their text.
    engine::Routine LoadFileFromUrl(int index);

    // One append load of the table (made when null) from the resource paths; an error is
    // logged and leaves the table not loaded.
    template <typename T>
    static void LoadDataConfig(std::shared_ptr<T>& table, const std::vector<std::string>& paths) {
        LoadWith(table, paths, [](T& t, const std::string& path) { t.LoadFromAssetPath(path); });
    }
    template <typename T>
    static void LoadDataConfigFromString(std::shared_ptr<T>& table,
                                         const std::vector<std::string>& texts) {
        if (LoadWith(table, texts, [](T& t, const std::string& text) { t.LoadFromString(text); }))
            engine::LogLine(engine::LogLevel::Warning, "Config loaded:" + table->GetName());
    }

    // Forgets every table and map (tests, a new world).
    static void Reset();

  private:
    template <typename T, typename F>
    static bool LoadWith(std::shared_ptr<T>& table, const std::vector<std::string>& sources,
                         F load) {
        try {
            if (!table) table = std::make_shared<T>();
            table->BeginLoadAppend();
            for (const std::string& source : sources)
                load(*table, source);
            table->EndLoadAppend();
            return true;
        } catch (const std::exception& e) {
            // The error's kind with its message, so a log reader tells a missing resource
            // from a failing read.
            engine::LogLine(engine::LogLevel::Error,
                            "Load Config Error:" + (table ? table->GetName() : std::string()) +
                                ", " + engine::ShortTypeName(typeid(e).name()) + ": " + e.what());
            return false;
        }
    }
    static void BuildTipGroups();
    static void BuildAchievementMaps();

    std::vector<std::string> newVersionList;
};
