#pragma once
// An HTTP server on 127.0.0.1 with an ephemeral port, for tests that speak real HTTP. It
// records every request (with its arrival time) and answers scripted replies: a status and
// body, the same after a delay, a reply that never comes (the connection is held, then
// closed), or a connection closed without a complete reply. Every wait in it is bounded, and
// it stops by itself once its lifetime has passed.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

struct LoopbackRequest {
    std::string method;
    std::string path;
    // The request target as sent: the path with its query string, still percent-encoded.
    std::string target;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::steady_clock::time_point arrivedAt;
    std::chrono::steady_clock::time_point answeredAt;

    // First header of that name (case-insensitive), or "".
    std::string Header(std::string_view name) const;
    std::size_t HeaderCount(std::string_view name) const;
};

struct LoopbackReply {
    enum class Kind { Answer, Hang, Close };
    Kind kind = Kind::Answer;
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Answer: waited before answering. Hang: how long the connection is held before closing.
    int delayMs = 0;

    static LoopbackReply Text(std::string body, int status = 200,
                              std::string contentType = "application/json");
    static LoopbackReply Delayed(int delayMs, std::string body, int status = 200);
    static LoopbackReply Hang(int holdMs);
    static LoopbackReply Close();
};

class LoopbackBackend {
  public:
    using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

    explicit LoopbackBackend(std::chrono::milliseconds lifetime = std::chrono::seconds(120));
    ~LoopbackBackend();
    LoopbackBackend(const LoopbackBackend&) = delete;
    LoopbackBackend& operator=(const LoopbackBackend&) = delete;

    int port() const { return port_; }
    // "127.0.0.1:port" and "http://127.0.0.1:port".
    std::string address() const;
    std::string url() const;

    // Scripted replies are used first, in order; then the handler; then the default reply.
    void Push(LoopbackReply reply);
    void SetHandler(Handler handler);
    void SetDefault(LoopbackReply reply);

    std::vector<LoopbackRequest> Requests() const;
    std::size_t RequestCount() const;
    // Waits (bounded) until at least n requests have been answered or dropped.
    bool WaitForAnswered(std::size_t n, std::chrono::milliseconds limit) const;

    // Wakes held connections and stops listening; safe to call more than once.
    void Stop();

    // A loopback port with nothing listening on it (for refused connections).
    static int UnusedPort();
    // Base64 of AES-CBC with PKCS7 padding, decrypted with OpenSSL directly, so a test checks
    // what the client sends against an independent reading. Throws on any failure.
    static std::string DecryptAesCbcBase64(std::string_view base64, std::string_view key,
                                           std::string_view iv);

  private:
    struct Server;
    LoopbackReply NextReply(const LoopbackRequest& request);
    bool WaitUnlessStopped(std::chrono::milliseconds span);
    void Record(LoopbackRequest request);

    std::unique_ptr<Server> server_;
    int port_ = 0;
    std::thread listener_;
    std::thread watchdog_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::deque<LoopbackReply> scripted_;
    Handler handler_;
    LoopbackReply default_;
    std::vector<LoopbackRequest> requests_;
};

}  // namespace engine
