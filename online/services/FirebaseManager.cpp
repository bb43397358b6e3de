/*
 * Brings up the cloud services and keeps what they deliver in a shared State block. Awake creates
 * the State and starts the dependency check; OnDependencies then subscribes to messaging and
 * starts the remote config fetch, which ends in OnFetched. Incoming push data goes through
 * HandleDataGuarded to HandleData, which logs a gift or stores a special offer. Getters and
 * continuations meet at the State's mutex. That mutex is not recursive, so a helper that runs with
 * it held must not call anything that locks it again.
 */
#include "online/services/FirebaseManager.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/services/Analytics.h"
#include "engine/services/CloudApp.h"
#include "engine/services/RemoteConfig.h"
#include "engine/time/Time.h"

using engine::Log;

// Everything the service continuations may touch. They hold it weakly; `alive` turns false
// (under the lock) when the manager goes, after which they do nothing.
struct FirebaseManager::State {
    // Guards the other members of this struct, since the continuations and the manager's methods
    // may run on different threads.
    std::mutex mutex;
    bool alive = true;
    std::string messageToken;
    // Empty until a complete special offer message arrives; a later one replaces it.
    std::optional<FirebaseSpecialOfferData> specialOffer;
    // Holds the answer of the last Activate call and decides whether the config getters read the
    // service or return default values.
    bool remoteConfigAvailable = false;
    // The ids handed out by the messaging service, kept so that OnDestroy can remove the handlers.
    std::vector<engine::CloudMessaging::Subscription> subscriptions;
};

namespace {

using State = FirebaseManager::State;
using DataMap = FirebaseManager::DataMap;
using DataType = FirebaseManager::FirebaseDataType;
using DataKey = FirebaseManager::FirebaseDataKey;

// Looks the key up by its enum name, such as "OfferId". The pointer leads into the map, so it is
// valid only while the map lives; null means the key is absent, while an empty text still counts
// as present.
const std::string* Find(const DataMap& data, DataKey key) {
    const auto it = data.find(engine::EnumName(key));
    return it == data.end() ? nullptr : &it->second;
}

void LogInvalidType(const std::string& type, const DataMap& data) {
    Log::Error("[HandlePushData] Invalid firebase data type: " + type);
    Log::Error("[HandlePushData] Firebase data: " + FirebaseManager::DataText(data));
}

// Parses everything before it takes the lock, so a text that makes it throw leaves the previous
// offer in place and never holds up other threads.
void HandleSpecialOffer(State& s, const DataMap& data) {
    const std::string* offerId = Find(data, DataKey::OfferId);
    const std::string* days = Find(data, DataKey::Days);
    const std::string* sale = Find(data, DataKey::Sale);
    if (!offerId || !days || !sale) {
        Log::Error("[HandlePushData] Not enough data to create special offer: " +
                   FirebaseManager::DataText(data));
        return;
    }
    // A Days text that is not a number counts as one day: "abc" gives an end 24 hours from now,
    // "3" one 72 hours from now. OfferEndText throws if the resulting date is out of range.
    const std::string end =
        FirebaseManager::OfferEndText(engine::Text::TryParseInt32(*days).value_or(1));
    const auto id = engine::Text::TryParseInt32(*offerId);
    if (!id) throw std::invalid_argument("OfferId \"" + *offerId + "\" is not a whole number");
    std::lock_guard lock(s.mutex);
    // The manager may have gone since the message handler checked `alive` and released the lock,
    // so it is checked again here.
    if (s.alive) s.specialOffer.emplace(*id, end, *sale);
}

void HandleData(State& s, const std::optional<DataMap>& data) {
    if (!data || data->empty()) return;
    // Without a Type entry the value stays None, which the switch below reports as an invalid
    // type.
    DataType type = DataType::None;
    if (const std::string* raw = Find(*data, DataKey::Type)) {
        const auto parsed = engine::EnumTryParse<DataType>(*raw);
        if (!parsed) return LogInvalidType(*raw, *data);
        type = *parsed;
    }
    switch (type) {
        case DataType::Gift:
            if (const std::string* reward = Find(*data, DataKey::Reward)) {
                Log::Info("Firebase notification: Got reward " + *reward);
            } else {
                Log::Error("[HandlePushData] Not enough data to create gift: " +
                           FirebaseManager::DataText(*data));
            }
            return;
        case DataType::SpecialOffer:
            return HandleSpecialOffer(s, *data);
        default:
            return LogInvalidType(engine::EnumName(type), *data);
    }
}

// Push data comes from outside: a bad message is logged, never thrown at the delivering
// service.
void HandleDataGuarded(State& s, const std::optional<DataMap>& data) {
    try {
        HandleData(s, data);
    } catch (const std::exception& e) {
        Log::Warning(std::string("[HandlePushData] ") + e.what());
    }
}

// Gives T{} (false, 0 or an empty string) when the config is not available or the read throws. The
// flag comes in as an argument because OnFetched calls this with the state locked, where
// IsRemoteConfigAvailable would lock the same mutex again and deadlock.
template <typename T, typename Read>
T ReadConfig(bool available, RemoteConfigKey key, Read read) {
    if (!available) return T{};
    try {
        return read(engine::RemoteConfig::GetValue(engine::EnumName(key)));
    } catch (const std::exception& e) {
        Log::Warning(e.what());
        return T{};
    }
}

bool BoolConfig(bool available, RemoteConfigKey key) {
    return ReadConfig<bool>(available, key,
                            [](const engine::RemoteConfigValue& v) { return v.BooleanValue(); });
}

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

void OnFetched(const std::weak_ptr<State>& weak) {
    const auto s = weak.lock();
    if (!s) return;
    std::lock_guard lock(s->mutex);
    if (!s->alive) return;
    // Set before the two reads below, which depend on it: if Activate answers false, both are
    // logged as False without asking the service.
    s->remoteConfigAvailable = engine::RemoteConfig::Activate();
    Log::Info(fmt::format(
        "Fetched remote config skip_basic {}, skip_drift {}",
        TrueFalse(BoolConfig(s->remoteConfigAvailable, RemoteConfigKey::skip_basic_tutorial)),
        TrueFalse(BoolConfig(s->remoteConfigAvailable, RemoteConfigKey::skip_drift_tutorial))));
}

// Called with the state locked.
void InitRemoteConfigLocked(const std::shared_ptr<State>& s) {
    // Once a fetched config has been activated, further calls do nothing; until then each call
    // sets the defaults and fetches again.
    if (s->remoteConfigAvailable) return;
    std::map<std::string, engine::Value> defaults;
    for (const RemoteConfigKey key : engine::EnumValues<RemoteConfigKey>())
        defaults[engine::EnumName(key)] = false;
    engine::RemoteConfig::SetDefaults(defaults);
    // The continuation locks the mutex that the caller of this function still holds, so it must
    // not run inline on this thread. It captures the State weakly, so a pending fetch does not
    // keep it alive.
    engine::RemoteConfig::FetchAsync(
        [weak = std::weak_ptr<State>(s)](engine::FetchStatus) { OnFetched(weak); });
}

void OnTokenReceived(State& s, const std::string& token) {
    std::lock_guard lock(s.mutex);
    if (!s.alive) return;
    s.messageToken = token;
    Log::Info("FirebaseMessaging_TokenReceived: ");
}

// Runs with the state locked, as it appends to the subscription list. The handlers capture a weak
// pointer because the service holds on to them; a strong one would keep the State alive after the
// manager drops it.
void Subscribe(const std::shared_ptr<State>& s) {
    const std::weak_ptr<State> weak = s;
    s->subscriptions.push_back(engine::CloudMessaging::AddTokenReceived([weak](auto& token) {
        if (const auto locked = weak.lock()) OnTokenReceived(*locked, token);
    }));
    s->subscriptions.push_back(
        engine::CloudMessaging::AddMessageReceived([weak](const engine::CloudMessage& m) {
            const auto locked = weak.lock();
            if (!locked) return;
            {
                // The lock covers only this check. It has to be released before the data is
                // handled, because HandleSpecialOffer takes the same mutex to store its result.
                std::lock_guard lock(locked->mutex);
                if (!locked->alive) return;
            }
            HandleDataGuarded(*locked, m.data);
        }));
}

// Answers whether this attempt ran to its end for a live manager.
bool OnDependencies(const std::weak_ptr<State>& weak, engine::DependencyStatus status,
                    std::atomic<bool>& available) {
    const auto s = weak.lock();
    if (!s) return false;
    std::lock_guard lock(s->mutex);
    if (!s->alive) return false;
    if (status != engine::DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: " + engine::EnumName(status));
        // A failed check also counts as a finished attempt, so OnInitializeComplete is called
        // while isAvalable stays false; listeners must look at IsAvalable to tell the outcomes
        // apart.
        return true;
    }
    Log::Info("Init firebase successfull " + engine::CloudApp::DefaultAppName());
    engine::Analytics::SetAnalyticsCollectionEnabled(true);
    Subscribe(s);
    engine::CloudMessaging::Subscribe(FirebaseManager::kTopic);
    InitRemoteConfigLocked(s);
    // Set last, so whoever reads true finds the handlers registered and the remote config fetch
    // already requested.
    available = true;
    return true;
}

}  // namespace

void FirebaseManager::Awake() {
    // If SingletonAwake answers false, no State is created; the other methods test state_ for null
    // and then do nothing or return an empty result.
    if (!SingletonAwake()) return;
    // The flag is static and outlives a manager, so it is cleared here; otherwise Initialize would
    // skip the dependency check and the new State would get no subscriptions.
    isAvalable = false;
    state_ = std::make_shared<State>();
    Initialize();
}

void FirebaseManager::OnDestroy() {
    ManualSingletonMono<FirebaseManager>::OnDestroy();
    if (!state_) return;
    std::vector<engine::CloudMessaging::Subscription> subscriptions;
    {
        // Taking the lock waits for a continuation that is working under it; those that lock later
        // see `alive` as false and leave.
        std::lock_guard lock(state_->mutex);
        state_->alive = false;
        subscriptions.swap(state_->subscriptions);
    }
    // Done after the lock is released, so the messaging service is not called while holding a
    // mutex that its handlers also need.
    for (const auto id : subscriptions)
        engine::CloudMessaging::Remove(id);
}

void FirebaseManager::Initialize() {
    if (!state_) return;
    // Already up: the listener is called at once, on the caller's thread and not on the service
    // worker.
    if (isAvalable) {
        if (OnInitializeComplete) OnInitializeComplete();
        return;
    }
    engine::CloudApp::CheckAndFixDependenciesAsync(
        [weak = std::weak_ptr<State>(state_)](engine::DependencyStatus status) {
            // isAvalable and OnInitializeComplete are static, so the lambda needs no pointer to
            // the component. OnDependencies has released the state lock by the time it returns,
            // which lets the listener call getters such as MessageToken.
            if (!OnDependencies(weak, status, isAvalable)) return;
            if (OnInitializeComplete) OnInitializeComplete();
        });
}

std::optional<FirebaseManager::FirebaseSpecialOfferData> FirebaseManager::SpecialOfferData() const {
    if (!state_) return std::nullopt;
    std::lock_guard lock(state_->mutex);
    // Returns a copy made under the lock, so a later message cannot change it in the caller's
    // hands.
    return state_->specialOffer;
}

std::string FirebaseManager::MessageToken() const {
    if (!state_) return "";
    std::lock_guard lock(state_->mutex);
    return state_->messageToken;
}

bool FirebaseManager::IsRemoteConfigAvailable() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->remoteConfigAvailable;
}

void FirebaseManager::FirebaseMessaging_TokenReceived(const std::string& token) {
    if (state_) OnTokenReceived(*state_, token);
}

void FirebaseManager::FirebaseMessaging_MessageReceived(const engine::CloudMessage& message) {
    HandleFirebaseData(message.data);
}

void FirebaseManager::HandleFirebaseData(const std::optional<DataMap>& data) {
    if (state_) HandleDataGuarded(*state_, data);
}

void FirebaseManager::InitRemoteConfig() {
    if (!state_) return;
    // InitRemoteConfigLocked expects its caller to hold this lock.
    std::lock_guard lock(state_->mutex);
    InitRemoteConfigLocked(state_);
}

std::string FirebaseManager::GetStringConfig(RemoteConfigKey key) const {
    return ReadConfig<std::string>(
        IsRemoteConfigAvailable(), key,
        [](const engine::RemoteConfigValue& v) { return v.StringValue(); });
}

int FirebaseManager::GetIntConfig(RemoteConfigKey key) const {
    return ReadConfig<int>(IsRemoteConfigAvailable(), key, [](const engine::RemoteConfigValue& v) {
        const long long n = v.LongValue();
        return IsNullOrDefault(n) ? 0 : static_cast<int>(n);
    });
}

double FirebaseManager::GetFloatConfig(RemoteConfigKey key) const {
    return ReadConfig<double>(IsRemoteConfigAvailable(), key,
                              [](const engine::RemoteConfigValue& v) {
                                  const double d = v.DoubleValue();
                                  return IsNullOrDefault(d) ? 0.0 : d;
                              });
}

bool FirebaseManager::GetBoolConfig(RemoteConfigKey key) const {
    return BoolConfig(IsRemoteConfigAvailable(), key);
}

std::string FirebaseManager::OfferEndText(int days) {
    // In whole seconds: nanosecond time points end in the year 2262.
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(engine::Time::Now().time_since_epoch())
            .count();
    // The LL suffix makes the product 64 bits wide: 30000 days are 2592000000 seconds, more than a
    // 32-bit int holds. Negative days give a time in the past.
    const std::time_t t = static_cast<std::time_t>(now + 86400LL * days);
    std::tm tm{};
    // Keeps the year within 1 to 9999, so it fits the four-digit field. A count such as 2147483647
    // days lies millions of years ahead and throws.
    if (!gmtime_r(&t, &tm) || tm.tm_year + 1900 > 9999 || tm.tm_year + 1900 < 1)
        throw std::out_of_range("offer end date out of range (" + std::to_string(days) + " days)");
    // tm_mon counts from 0 and tm_year from 1900, so month 1 is printed as "02" and year 130 as
    // "2030".
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
}
