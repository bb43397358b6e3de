#pragma once
// The social platform as the game sees it. There is none on this machine: the current
// platform reports itself not initialised and every call does nothing. Tests put a
// RecordingSocialPlatform in its place.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "engine/services/WebForm.h"

namespace engine {

using SocialParams = std::map<std::string, Value>;

class SocialPlatform {
  public:
    virtual ~SocialPlatform() = default;
    virtual bool IsInitialized() const = 0;
    virtual std::string AppId() const = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const SocialParams& params) = 0;
    virtual void LogPurchase(float price, const std::string& currency,
                             const SocialParams& params) = 0;
    // A POST to the platform's graph; `done` gets the reply's raw text.
    virtual void GraphPost(const std::string& path, const WebForm& form,
                           std::function<void(const std::string& rawText)> done) = 0;

    // Main thread only. Setting none puts the offline platform back.
    static SocialPlatform& Current();
    static void SetCurrent(std::shared_ptr<SocialPlatform> platform);
};

// What this machine has: never initialised, does nothing, never calls back.
class OfflineSocialPlatform final : public SocialPlatform {
  public:
    bool IsInitialized() const override { return false; }
    std::string AppId() const override { return ""; }
    void LogAppEvent(const std::string&, std::optional<float>, const SocialParams&) override {}
    void LogPurchase(float, const std::string&, const SocialParams&) override {}
    void GraphPost(const std::string&, const WebForm&,
                   std::function<void(const std::string&)>) override {}
};

}  // namespace engine
