#pragma once
// Holder of the nine configuration tables the game loads. The title scene loads them all at
// once; level play loads a table on first use while its field is still empty.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/Singleton.h"
#include "data/ConfigBooster.h"
#include "data/ConfigBoss.h"
#include "data/ConfigEffect.h"
#include "data/ConfigEffectPattern.h"
#include "data/ConfigLevel.h"
#include "data/ConfigMachine.h"
#include "data/ConfigPattern.h"
#include "data/ConfigString.h"
#include "data/ConfigTutorial.h"
#include "engine/core/LogFwd.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

class ZQConfigManager : public Singleton<ZQConfigManager> {
  public:
    inline static std::unique_ptr<ConfigLevel> configLevel;
    inline static std::unique_ptr<ConfigMachine> configMachine;
    inline static std::unique_ptr<ConfigPattern> configPattern;
    inline static std::unique_ptr<ConfigString> configString;
    inline static std::unique_ptr<ConfigEffectPattern> configEffectPattern;
    inline static std::unique_ptr<ConfigBooster> configBooster;
    inline static std::unique_ptr<ConfigBoss> configBoss;
    inline static std::unique_ptr<ConfigTutorial> configTutorial;
    inline static std::unique_ptr<ConfigEffect> configEffect;

    // Loads the nine tables (once, unless forced) and calls `onLoaded`. The routine has no
    // wait: starting it runs it to its end.
    engine::Routine LoadAll(std::function<void()> onLoaded, bool forceUnload);
    // Drops every table; the next LoadAll reads them again.
    void UnloadAll();
    bool IsLoaded() const { return isLoaded; }

    // Creates the table when the field is empty and appends the records of each path. An
    // error is logged; the table keeps what it read before it.
    template <typename T>
    static void LoadFileConfig(std::unique_ptr<T>& field, const std::vector<std::string>& paths) {
        try {
            if (!field) field = std::make_unique<T>();
            for (const auto& path : paths)
                field->LoadFromAssetPath(path);
        } catch (const std::exception& e) {
            engine::LogLine(engine::LogLevel::Error,
                            "Load Config Error: " + engine::ShortTypeName(typeid(T).name()) + "," +
                                ErrorText(e));
        }
    }
    template <typename T>
    void LoadStringConfig(std::unique_ptr<T>& field, const std::vector<std::string>& texts) {
        try {
            if (!field) field = std::make_unique<T>();
            for (const auto& text : texts)
                field->LoadFromString(text);
        } catch (const std::exception& e) {
            engine::LogLine(engine::LogLevel::Error, "Load Config Error:" + ErrorText(e));
        }
    }

  private:
    static std::string ErrorText(const std::exception& e);
    bool isLoaded = false;
};
