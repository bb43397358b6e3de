#pragma once
// Posts a JSON text to a URL. The callback runs on a worker thread with (reply text, "OK"),
// or with (no text, the failure's message) for a transport failure, an HTTP status of 400 or
// above, or no complete reply within the time-out. Should the callback throw while handling a
// text, it is called once more with no text and that error's message.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class HttpClient;
}

namespace Framework::Network {

class XHttp {
  public:
    using RequestCallBack =
        std::function<void(const std::optional<std::string>& body, const std::string& message)>;

    // Uses the current world's HTTP client.
    XHttp();
    explicit XHttp(engine::HttpClient& client);

    // Returns at once. A URL that does not parse or is not http/https throws
    // std::invalid_argument before anything starts. The time-out (ms) bounds the connection,
    // and then the wait for the whole reply once the body has been sent. keepAlive is not used.
    void RequestAsync(const std::string& url, const std::string& userAgent,
                      const std::string& postData, int timeout, bool keepAlive,
                      RequestCallBack requestCallBack);
    // Blocking form; every failure throws std::runtime_error (a bad URL std::invalid_argument).
    std::string RequestSync(const std::string& url, const std::string& userAgent,
                            const std::string& postData, int timeout, bool keepAlive);

    // The time-out handler: logs the time-out before the request is given up.
    static void TimeoutCallback(bool timedOut);

    // The transfer of the request in flight (0 before RequestAsync).
    std::uint64_t handle = 0;

  private:
    engine::HttpClient* client_;
};

}  // namespace Framework::Network
