#pragma once
// Brings up the cloud services: the dependency check, analytics collection, the messaging
// token and data messages, the game's topic and remote configuration. It keeps what it
// receives and logs the rest. The service continuations run on the service worker thread;
// they touch only the manager's shared state (never the component itself) and the log, so a
// manager destroyed while a check is pending is simply not told.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/ManualSingletonMono.h"
#include "engine/core/Enum.h"
#include "engine/services/CloudMessaging.h"

ENGINE_ENUM(RemoteConfigKey, int, skip_basic_tutorial = 0, skip_drift_tutorial = 1)

class FirebaseManager : public ManualSingletonMono<FirebaseManager> {
  public:
    struct FirebaseSpecialOfferData {
        int offerId = 0;
        std::string end;  // the end date as text
        std::string sale;
        FirebaseSpecialOfferData(int _offerId, std::string _end, std::string _sale)
            : offerId(_offerId), end(std::move(_end)), sale(std::move(_sale)) {}
    };
    ENGINE_NESTED_ENUM(FirebaseDataType, int, None = 0, SpecialOffer = 1, Gift = 2)
    ENGINE_NESTED_ENUM(FirebaseDataKey, int, Type = 0, OfferId = 1, End = 2, Sale = 3, Reward = 4,
                       Days = 5)
    ENGINE_NESTED_ENUM(RemoteConfigValueType, int, None = 0, Int = 1, Float = 2, Boolean = 3,
                       Byte = 4, String = 5)

    using DataMap = std::map<std::string, std::string>;

    static constexpr const char* kTopic = "com.velmostudio.zandor";

    // Called at the end of every initialisation attempt, on the service worker thread.
    static inline std::function<void()> OnInitializeComplete;

    std::optional<FirebaseSpecialOfferData> SpecialOfferData() const;
    std::optional<std::string> GiftData() const { return std::nullopt; }  // nothing sets it
    const std::string& UtmSource() const { return utmSource; }
    std::string MessageToken() const;
    static bool IsAvalable() { return isAvalable.load(); }
    bool IsRemoteConfigAvailable() const;

    void Initialize();
    void FirebaseMessaging_TokenReceived(const std::string& token);
    void FirebaseMessaging_MessageReceived(const engine::CloudMessage& message);
    void HandleFirebaseData(const std::optional<DataMap>& data);
    void InitRemoteConfig();
    std::string GetStringConfig(RemoteConfigKey key) const;
    int GetIntConfig(RemoteConfigKey key) const;
    double GetFloatConfig(RemoteConfigKey key) const;
    bool GetBoolConfig(RemoteConfigKey key) const;
    void OnDynamicLink() {}

    template <typename T>
    static bool IsNullOrDefault(const T& value) {
        return value == T{};
    }

    // The data map as it appears in log lines: a JSON object, so odd texts stay on one line.
    static std::string DataText(const DataMap& data);
    // The offer end date: UTC now plus `days` days, "MM/dd/yyyy HH:mm:ss".
    static std::string OfferEndText(int days);

    struct State;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::string utmSource;  // nothing sets it
    std::shared_ptr<State> state_;
    inline static std::atomic<bool> isAvalable{false};
};
