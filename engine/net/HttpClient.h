#pragma once
// HTTP on libcurl. One worker thread per client drives every transfer; results come back on
// that thread, or are posted to the main-thread queue. Only http and https are spoken,
// certificates are verified, redirects are not followed, and every transfer is bounded by a
// connect time-out and a response time-out, so nothing can hang for good.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/World.h"

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int connectTimeoutMs = 10000;
    // Counted from the moment the request (with its body) has been sent until the whole
    // response has been read. Before the request is sent, the connect time-out runs as well.
    int responseTimeoutMs = 10000;
    bool keepAlive = true;
    // Called on the transferring thread when a time-out ends the transfer, before it is
    // given up and its failure reported.
    std::function<void()> onTimeout;
};

struct HttpResponse {
    // A response arrived, whatever its status.
    bool completed = false;
    bool timedOut = false;
    bool cancelled = false;
    int status = 0;
    std::string body;
    // Why the transfer failed; empty when completed.
    std::string error;
};

class HttpClient : public WorldService {
  public:
    static constexpr ServiceOrder kServiceOrder = ServiceOrder::Network;
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // As a world service: SendToMainThread posts to that world's queue.
    explicit HttpClient(World& world);
    // Stops the worker; transfers still running end as cancelled (callbacks run first).
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Throws std::invalid_argument for a URL that does not parse or is not http or https.
    static void ValidateUrl(std::string_view url);

    // Starts the transfer and returns its id at once; the callback runs exactly once, on the
    // worker thread. A bad URL throws here and starts nothing.
    std::uint64_t Send(HttpRequest request, Callback onWorker);
    // The same, with the callback run on the main thread (through the world's queue).
    std::uint64_t SendToMainThread(HttpRequest request, Callback onMain);
    // Ends a transfer early; its callback runs with `cancelled`. Unknown ids are ignored.
    void Cancel(std::uint64_t id);
    std::size_t InFlight() const;

    // Blocking, on the calling thread; the two time-outs together bound the whole transfer.
    static HttpResponse Perform(const HttpRequest& request);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::weak_ptr<MainThreadQueue> mainThread_;
};

}  // namespace engine
