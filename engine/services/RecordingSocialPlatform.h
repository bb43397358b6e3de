/*
 * Appends the arguments of each logging, purchase and graph call to public vectors in call order,
 * and answers from public fields a test can change between calls. Nothing is locked, so calls and
 * inspection belong on one thread.
 */
#pragma once
// A social platform that records every call, for tests. Initialised unless told otherwise;
// a graph POST answers the scripted reply text at once.
#include <string>
#include <vector>

#include "engine/services/SocialPlatform.h"

namespace engine {

class RecordingSocialPlatform final : public SocialPlatform {
  public:
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        SocialParams params;
    };
    struct Purchase {
        float price;
        std::string currency;
        SocialParams params;
    };
    struct GraphCall {
        std::string path;
        WebForm form;
    };

    // Changes only what IsInitialized answers; calls are recorded even when it is false.
    bool initialized = true;
    std::string appId = "test-app";
    std::string graphReply = "{}";
    std::vector<AppEvent> events;
    std::vector<Purchase> purchases;
    std::vector<GraphCall> graphCalls;

    bool IsInitialized() const override { return initialized; }
    std::string AppId() const override { return appId; }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const SocialParams& params) override {
        events.push_back({name, valueToSum, params});
    }
    void LogPurchase(float price, const std::string& currency,
                     const SocialParams& params) override {
        purchases.push_back({price, currency, params});
    }
    void GraphPost(const std::string& path, const WebForm& form,
                   std::function<void(const std::string&)> done) override {
        // Recorded before the callback runs, so `done` already finds this call here, and a
        // GraphPost made from inside it is listed afterwards.
        graphCalls.push_back({path, form});
        // Calling an empty std::function would throw.
        if (done) done(graphReply);
    }
};

}  // namespace engine
