#pragma once
// Local stand-in for cloud messaging: a registration token made on this machine, topic
// subscriptions that are only recorded, and data messages injected locally (tests, developer
// tools). Handlers run on the service worker thread. A subscription is removed by its token;
// a handler should also hold only weak references to its owner, since a delivery already
// under way finishes after the removal.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CloudMessage {
    std::string from;
    std::string messageId;
    // The data map; none for a message without data.
    std::optional<std::map<std::string, std::string>> data;
};

class CloudMessaging {
  public:
    using Subscription = std::uint64_t;
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const CloudMessage& message)>;

    // A new token handler is told the registration token once, soon after it subscribes.
    static Subscription AddTokenReceived(TokenHandler handler);
    static Subscription AddMessageReceived(MessageHandler handler);
    static void Remove(Subscription subscription);
    static int HandlerCount();

    // Records the topic; the returned value says whether it was new. Nothing is sent.
    static bool Subscribe(std::string_view topic);
    static std::vector<std::string> Topics();

    // Hands the message to every message handler, on the worker thread.
    static void DeliverMessage(CloudMessage message);
    // This machine's registration token (made on first use, random).
    static std::string Token();

    // Drops handlers, topics and the token (tests).
    static void Reset();
};

}  // namespace engine
