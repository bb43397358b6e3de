/*
 * Keeps handlers, topics and a random token in one mutex-guarded state and runs the handlers as
 * tasks on the service worker. Tasks carry subscription ids rather than handlers and look each one
 * up through Current just before the call, so removal also stops calls not yet begun. Handlers run
 * outside the lock, because calls such as Token and Remove take the same non-recursive mutex.
 */
#include "engine/services/CloudMessaging.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <random>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/ServiceWorker.h"

namespace engine {
namespace {

// One subscription. Each Add method fills one handler and leaves the other empty, and the empty
// one marks which kind of delivery to skip.
struct Entry {
    CloudMessaging::Subscription id;
    CloudMessaging::TokenHandler onToken;
    CloudMessaging::MessageHandler onMessage;
};

struct MessagingState {
    std::mutex mutex;
    // Incremented before use, so the first id is 1 and 0 is never handed out at the start.
    CloudMessaging::Subscription next = 0;
    std::vector<Entry> entries;
    std::vector<std::string> topics;
    std::string token;
};

MessagingState& MessagingData() {
    static MessagingState s;
    return s;
}

std::string NewToken() {
    std::random_device device;
    static constexpr char kChars[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out = "local:";
    // The alphabet has 26 + 26 + 10 + 2 = 64 characters, so the remainder reaches each of them.
    // With the six-character prefix the token is 70 characters long.
    for (int i = 0; i < 64; ++i)
        out += kChars[device() % 64];
    return out;
}

// The handler as it stands now, or nothing once it was removed.
template <typename F>
std::optional<F> Current(CloudMessaging::Subscription id, F Entry::*member) {
    // Returns a copy made under the lock, so the caller can run the handler after unlocking, even
    // if its entry is removed meanwhile.
    MessagingState& s = MessagingData();
    std::lock_guard lock(s.mutex);
    const auto it = std::find_if(s.entries.begin(), s.entries.end(),
                                 [id](const Entry& e) { return e.id == id; });
    if (it == s.entries.end() || !((*it).*member)) return std::nullopt;
    return (*it).*member;
}

// One handler's failure is logged and never reaches the others or the worker.
template <typename F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Errorf("Cloud messaging handler failed: {}", e.what());
    } catch (...) {
        Log::Error("Cloud messaging handler failed: unknown exception");
    }
}

}  // namespace

CloudMessaging::Subscription CloudMessaging::AddTokenReceived(TokenHandler handler) {
    MessagingState& s = MessagingData();
    Subscription id;
    {
        std::lock_guard lock(s.mutex);
        id = ++s.next;
        s.entries.push_back({id, std::move(handler), nullptr});
    }
    // The task captures only the id; if the subscription is removed before the worker gets here,
    // nothing is called.
    ServiceWorker::Post([id] {
        // Handlers run outside the lock, so they may subscribe or remove freely.
        if (auto h = Current(id, &Entry::onToken)) Guarded([&] { (*h)(Token()); });
    });
    return id;
}

CloudMessaging::Subscription CloudMessaging::AddMessageReceived(MessageHandler handler) {
    MessagingState& s = MessagingData();
    std::lock_guard lock(s.mutex);
    const Subscription id = ++s.next;
    s.entries.push_back({id, nullptr, std::move(handler)});
    return id;
}

void CloudMessaging::Remove(Subscription subscription) {
    MessagingState& s = MessagingData();
    std::lock_guard lock(s.mutex);
    // An id that is unknown or already removed matches no entry and is ignored.
    std::erase_if(s.entries, [subscription](const Entry& e) { return e.id == subscription; });
}

int CloudMessaging::HandlerCount() {
    std::lock_guard lock(MessagingData().mutex);
    return static_cast<int>(MessagingData().entries.size());
}

bool CloudMessaging::Subscribe(std::string_view topic) {
    MessagingState& s = MessagingData();
    std::lock_guard lock(s.mutex);
    if (std::find(s.topics.begin(), s.topics.end(), topic) != s.topics.end()) return false;
    s.topics.emplace_back(topic);
    return true;
}

std::vector<std::string> CloudMessaging::Topics() {
    std::lock_guard lock(MessagingData().mutex);
    return MessagingData().topics;
}

void CloudMessaging::DeliverMessage(CloudMessage message) {
    ServiceWorker::Post([message = std::move(message)] {
        // Ids are gathered first, so the loop below does not walk the entry list while handlers
        // change it. A handler added during this delivery misses the message, and one removed by
        // an earlier handler is skipped.
        std::vector<Subscription> ids;
        {
            MessagingState& s = MessagingData();
            std::lock_guard lock(s.mutex);
            for (const Entry& e : s.entries)
                if (e.onMessage) ids.push_back(e.id);
        }
        for (const Subscription id : ids)
            if (auto h = Current(id, &Entry::onMessage)) Guarded([&] { (*h)(message); });
    });
}

std::string CloudMessaging::Token() {
    MessagingState& s = MessagingData();
    std::lock_guard lock(s.mutex);
    // Check and creation share one lock, so two threads asking at once get the same token. It then
    // stays the same until Reset.
    if (s.token.empty()) s.token = NewToken();
    return s.token;
}

void CloudMessaging::Reset() {
    MessagingState& s = MessagingData();
    std::lock_guard lock(s.mutex);
    // The id counter is deliberately absent from what is cleared: an id from before the reset
    // cannot match a handler added afterwards.
    s.entries.clear();
    s.topics.clear();
    s.token.clear();
}

}  // namespace engine
