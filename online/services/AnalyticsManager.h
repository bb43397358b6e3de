#pragma once
// The one door for the game's analytics events: each goes to the cloud analytics while a
// FirebaseManager exists and reports itself available, and to the social platform's app
// events while that platform reports itself initialised. Event and parameter names are the
// enum member names. No operation ever throws at its caller.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

ENGINE_ENUM(AnalyticEventID, int, tutorial_begin = 0, tutorial_complete, tutorial_step,
            skip_tutorial, level_up, level_up_2, level_up_3, level_up_5, level_up_10, rank_up,
            rank_down, complete_registation, select_content, open_scene, earn_virtual_currency,
            spend_virtual_currency, buy_lighting, buy_shield, iap_checkout, iap_verified,
            iap_first_purchase, iap_display_offer, iap_failed, ads_watch, ads_rewarded, start_game,
            end_game, car_upgrade_body, car_upgrade_gun, car_upgrade_engine)

ENGINE_ENUM(AnalyticParam, int, id = 0, type, name, value, context)

class AnalyticsManager {
  public:
    struct Param {
        AnalyticParam paramName;
        int valueInt = 0;
        // Sent as text when set and not empty, otherwise `valueInt` is sent.
        std::optional<std::string> valueStr;
        Param(AnalyticParam _paramName, int _valueInt, std::optional<std::string> _valueStr)
            : paramName(_paramName), valueInt(_valueInt), valueStr(std::move(_valueStr)) {}
    };

    static constexpr const char* kDefaultScreenClass = "GameScreen";

    AnalyticsManager() = delete;

    static void LogEvent(AnalyticEventID eventID);
    static void LogEvent(AnalyticEventID eventID, AnalyticParam paramName, std::int64_t paramValue);
    static void LogEvent(AnalyticEventID eventID, AnalyticParam paramName,
                         std::string_view paramValue, std::string_view eventIDSuffix = "");
    static void LogEvent(AnalyticEventID eventId, const std::vector<Param>& lstParam);
    static void SetCurrentScene(std::string_view scene,
                                std::string_view classScn = kDefaultScreenClass);
    static void SetUserProperties(std::string_view uid,
                                  const std::map<std::string, std::string>& props);
    static void LogPurchase(double localPrice, std::string_view isoCurrency,
                            std::string_view productId, std::string_view type,
                            bool isFirstTime = false);
    static void LogLevelUp(int level);
    // A hook for tracing the calls; writes nothing.
    static void DebugLog(std::string_view log) {}
};
