/*
 * Turns each call into up to two sends, one per platform, each platform being tested at the moment
 * of the call. Nothing is queued here, so an event logged while a platform is off is not sent to
 * it later. Apart from LogLevelUp, which relies on the LogEvent calls it makes, the operations run
 * their whole body inside Guarded. The cloud send comes first, so an exception there also skips
 * the social send of the same call.
 */
#include "online/services/AnalyticsManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/SocialPlatform.h"
#include "online/services/AnalyticsManagerJson.h"
#include "online/services/FirebaseManager.h"

using engine::Analytics;
using engine::SocialPlatform;

namespace {

// The instance test must stay first: availability is asked only once a manager is known to exist.
bool CloudOn() {
    return FirebaseManager::IsInstanceValid() && FirebaseManager::IsAvalable();
}

bool SocialOn() {
    return SocialPlatform::Current().IsInitialized();
}

// Runs one operation; any failure of ours or of a platform becomes a log line.
template <typename F>
void Guarded(F&& f) {
    // An exception ends the rest of the operation, not just the failing send. The log prefix is
    // the same for scene, property and purchase calls, so it does not tell which operation failed.
    try {
        f();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LogEvent Error:") + e.what());
    } catch (...) {
        engine::Log::Error("LogEvent Error:unknown error");
    }
}

// An empty text counts as none, so Param(type, 0, "") is sent as the number 0.
bool HasText(const AnalyticsManager::Param& p) {
    return p.valueStr && !p.valueStr->empty();
}

}  // namespace

void AnalyticsManager::LogEvent(AnalyticEventID eventID) {
    Guarded([&] {
        const std::string name = engine::EnumName(eventID);
        DebugLog("LogEvent " + name);
        if (CloudOn()) Analytics::LogEvent(name);
        if (SocialOn()) SocialPlatform::Current().LogAppEvent(name, std::nullopt, {});
    });
}

void AnalyticsManager::LogEvent(AnalyticEventID eventID, AnalyticParam paramName,
                                std::int64_t paramValue) {
    Guarded([&] {
        const std::string name = engine::EnumName(eventID);
        const std::string param = engine::EnumName(paramName);
        DebugLog("LogEvent " + name + " " + param + "=" + std::to_string(paramValue));
        if (CloudOn()) Analytics::LogEvent(name, param, paramValue);
        if (SocialOn())
            SocialPlatform::Current().LogAppEvent(name, std::nullopt, {{param, paramValue}});
    });
}

void AnalyticsManager::LogEvent(AnalyticEventID eventID, AnalyticParam paramName,
                                std::string_view paramValue, std::string_view eventIDSuffix) {
    Guarded([&] {
        // The suffix is joined to the event name without a separator: level_up with "_7" is sent
        // as "level_up_7" to both platforms.
        const std::string name = engine::EnumName(eventID) + std::string(eventIDSuffix);
        const std::string param = engine::EnumName(paramName);
        DebugLog("LogEvent " + name + " " + param + "=" + std::string(paramValue));
        if (CloudOn()) Analytics::LogEvent(name, param, paramValue);
        if (SocialOn())
            SocialPlatform::Current().LogAppEvent(name, std::nullopt,
                                                  {{param, std::string(paramValue)}});
    });
}

void AnalyticsManager::LogEvent(AnalyticEventID eventId, const std::vector<Param>& lstParam) {
    Guarded([&] {
        const std::string name = engine::EnumName(eventId);
        DebugLog("LogEvent " + name + " with " + std::to_string(lstParam.size()) + " params");
        if (CloudOn()) {
            engine::AnalyticsParams params;
            // Unlike the social map below, this list keeps the caller's order and any repeated
            // names.
            for (const Param& p : lstParam) {
                const std::string param = engine::EnumName(p.paramName);
                if (HasText(p))
                    params.emplace_back(param, *p.valueStr);
                else
                    params.emplace_back(param, static_cast<std::int64_t>(p.valueInt));
            }
            Analytics::LogEvent(name, params);
        }
        if (SocialOn()) {
            // A map: a repeated name keeps the later value.
            engine::SocialParams params;
            for (const Param& p : lstParam) {
                const std::string param = engine::EnumName(p.paramName);
                params[param] = HasText(p) ? engine::Value(*p.valueStr) : engine::Value(p.valueInt);
            }
            SocialPlatform::Current().LogAppEvent(name, std::nullopt, params);
        }
    });
}

void AnalyticsManager::SetCurrentScene(std::string_view scene, std::string_view classScn) {
    Guarded([&] {
        DebugLog("SetCurrentScene " + std::string(scene));
        if (CloudOn()) Analytics::SetCurrentScreen(scene, classScn);
    });
}

void AnalyticsManager::SetUserProperties(std::string_view uid,
                                         const std::map<std::string, std::string>& props) {
    Guarded([&] {
        DebugLog("SetUserProperties");
        if (CloudOn()) {
            // The cloud gets the properties one by one and never sees `uid`, which goes into the
            // social post alone.
            for (const auto& [key, value] : props)
                Analytics::SetUserProperty(key, value);
        }
        if (SocialOn()) {
            engine::WebForm form;
            form.AddField("data", UserPropertiesData(uid, props));
            SocialPlatform& platform = SocialPlatform::Current();
            // The callback captures nothing, so it does not depend on this call's locals when the
            // reply arrives.
            platform.GraphPost("/" + platform.AppId() + "/user_properties", form,
                               [](const std::string& raw) { engine::Log::Info(raw); });
        }
    });
}

void AnalyticsManager::LogPurchase(double localPrice, std::string_view isoCurrency,
                                   std::string_view productId, std::string_view type,
                                   bool isFirstTime) {
    Guarded([&] {
        DebugLog("LogPurchase " + std::string(productId));
        const std::string id = engine::EnumName(AnalyticParam::id);
        const std::string typeName = engine::EnumName(AnalyticParam::type);
        if (CloudOn()) {
            // The cloud event carries the product and type but no price or currency; those go to
            // the social platform only.
            Analytics::LogEvent(engine::EnumName(AnalyticEventID::iap_verified),
                                {{id, std::string(productId)}, {typeName, std::string(type)}});
        }
        if (SocialOn()) {
            SocialPlatform::Current().LogPurchase(
                static_cast<float>(localPrice), std::string(isoCurrency),
                {{id, std::string(productId)}, {typeName, std::string(type)}});
        }
        // Comes on top of the sends above and goes through LogEvent, which tests both platforms
        // again. It is not reached if an earlier send throws. The value parameter has no text, so
        // its number 1 is sent; an empty product id would be sent as 0.
        if (isFirstTime) {
            LogEvent(AnalyticEventID::iap_first_purchase,
                     {Param(AnalyticParam::id, 0, std::string(productId)),
                      Param(AnalyticParam::value, 1, std::nullopt),
                      Param(AnalyticParam::type, 0, std::string(type))});
        }
    });
}

void AnalyticsManager::LogLevelUp(int level) {
    // Sent for every level, before any milestone event: level 5 gives level_up with value 5 and
    // then level_up_5, level 4 gives level_up alone. A new milestone needs both an enum member and
    // a case here.
    LogEvent(AnalyticEventID::level_up, AnalyticParam::value, static_cast<std::int64_t>(level));
    switch (level) {
        case 2:
            return LogEvent(AnalyticEventID::level_up_2);
        case 3:
            return LogEvent(AnalyticEventID::level_up_3);
        case 5:
            return LogEvent(AnalyticEventID::level_up_5);
        case 10:
            return LogEvent(AnalyticEventID::level_up_10);
        default:
            return;
    }
}
