/*
 * Serves canned HTTP replies to a client under test and keeps a record of what it sent. A listener
 * thread runs httplib, whose workers call one shared handler: it copies the request, asks
 * NextReply for a reply, records the request, waits if told to, then answers or cuts the
 * connection. One mutex guards the record, the script and the stop flag, and one condition
 * variable carries both news of requests and the order to stop. Stop ends the waits and the
 * listening, while the joins are left to the destructor.
 */
#include "engine/testing/LoopbackBackend.h"

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

bool SameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The casts keep std::tolower defined for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Sends the status line and headers, then drops the connection before the body.
void CloseMidReply(httplib::Response& res) {
    res.status = 200;
    // Promises 64 bytes and delivers none, so the client sees a broken transfer and not a valid
    // empty body.
    res.set_content_provider(64, "application/json",
                             [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

}  // namespace

struct LoopbackBackend::Server {
    httplib::Server http;
};

// A missing header and one with an empty value both give an empty string; HeaderCount tells them
// apart.
std::string LoopbackRequest::Header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (SameName(k, name)) return v;
    return {};
}

std::size_t LoopbackRequest::HeaderCount(std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(
        headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); }));
}

LoopbackReply LoopbackReply::Text(std::string body, int status, std::string contentType) {
    LoopbackReply r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

LoopbackReply LoopbackReply::Delayed(int delayMs, std::string body, int status) {
    LoopbackReply r = Text(std::move(body), status);
    r.delayMs = delayMs;
    return r;
}

// The hold time travels in delayMs. Status and body keep their defaults and are not sent, since
// the handler cuts the connection after the wait.
LoopbackReply LoopbackReply::Hang(int holdMs) {
    LoopbackReply r;
    r.kind = Kind::Hang;
    r.delayMs = holdMs;
    return r;
}

LoopbackReply LoopbackReply::Close() {
    LoopbackReply r;
    r.kind = Kind::Close;
    return r;
}

LoopbackBackend::LoopbackBackend(std::chrono::milliseconds lifetime)
    : server_(std::make_unique<Server>()) {
    default_ = LoopbackReply::Text("{}");
    auto& http = server_->http;
    // One request per connection, so stopping never waits on an idle keep-alive.
    http.set_keep_alive_max_count(1);
    // Two seconds at most for each socket read or write, so a silent client cannot keep a worker
    // busy for long.
    http.set_read_timeout(2, 0);
    http.set_write_timeout(2, 0);
    const auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        LoopbackRequest r;
        r.method = req.method;
        r.path = req.path;
        r.target = req.target;
        r.body = req.body;
        for (const auto& [k, v] : req.headers)
            r.headers.emplace_back(k, v);
        r.arrivedAt = SteadyClock::now();
        // The reply is chosen before the request is recorded, so a Handler that calls Requests
        // does not find its own request there yet.
        const LoopbackReply reply = NextReply(r);
        std::size_t index = 0;
        {
            std::lock_guard lock(mutex_);
            // The slot is remembered by index because another worker's push_back may move the
            // vector's storage during the wait. Entries are only appended, so the index stays
            // right.
            index = requests_.size();
            requests_.push_back(r);
        }
        changed_.notify_all();

        bool answer = reply.kind == LoopbackReply::Kind::Answer;
        if (reply.kind == LoopbackReply::Kind::Hang)
            WaitUnlessStopped(std::chrono::milliseconds(reply.delayMs));
        // A stop during the delay turns the answer into a cut connection, so a long delay does not
        // hold up shutdown.
        if (answer && reply.delayMs > 0)
            answer = WaitUnlessStopped(std::chrono::milliseconds(reply.delayMs));
        if (answer) {
            res.status = reply.status;
            res.set_content(reply.body, reply.contentType.c_str());
        } else {
            CloseMidReply(res);
        }
        {
            std::lock_guard lock(mutex_);
            // Stamped before httplib writes the reply to the socket, so WaitForAnswered can return
            // slightly before the client has read it.
            requests_[index].answeredAt = SteadyClock::now();
        }
        changed_.notify_all();
    };
    const std::string any = ".*";
    http.Get(any, handle);
    http.Post(any, handle);
    http.Put(any, handle);
    http.Patch(any, handle);
    http.Delete(any, handle);
    http.Options(any, handle);

    port_ = http.bind_to_any_port("127.0.0.1");
    // Thrown before either thread starts, so there is nothing to join; the destructor would not
    // run for a half-built object.
    if (port_ <= 0) throw std::runtime_error("loopback backend: cannot bind a port");
    listener_ = std::thread([this] { server_->http.listen_after_bind(); });
    // Gives the listener about two seconds to come up, since httplib's stop has no effect on a
    // server that is not running yet.
    for (int i = 0; i < 2000 && !server_->http.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // Waits on the same condition as the handlers, so an early Stop ends this thread at once and
    // not after the full lifetime.
    watchdog_ = std::thread([this, lifetime] {
        if (WaitUnlessStopped(lifetime)) {
            Log::Warning("loopback backend: lifetime over, stopping");
            Stop();
        }
    });
}

LoopbackBackend::~LoopbackBackend() {
    // Stop must precede the joins: it is what lets both threads finish. It does not join by itself
    // because the watchdog calls it too, and a thread cannot join itself.
    Stop();
    if (watchdog_.joinable()) watchdog_.join();
    if (listener_.joinable()) listener_.join();
}

std::string LoopbackBackend::address() const {
    return "127.0.0.1:" + std::to_string(port_);
}

std::string LoopbackBackend::url() const {
    return "http://" + address();
}

void LoopbackBackend::Push(LoopbackReply reply) {
    std::lock_guard lock(mutex_);
    scripted_.push_back(std::move(reply));
}

void LoopbackBackend::SetHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void LoopbackBackend::SetDefault(LoopbackReply reply) {
    std::lock_guard lock(mutex_);
    default_ = std::move(reply);
}

std::vector<LoopbackRequest> LoopbackBackend::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t LoopbackBackend::RequestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

bool LoopbackBackend::WaitForAnswered(std::size_t n, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    // All recorded requests must be answered, not just n of them: with n = 2 and three recorded,
    // one still delayed keeps this waiting. Returns false when the limit runs out first.
    return changed_.wait_for(lock, limit, [&] {
        if (requests_.size() < n) return false;
        return std::all_of(requests_.begin(), requests_.end(), [](const LoopbackRequest& r) {
            return r.answeredAt != SteadyClock::time_point{};
        });
    });
}

void LoopbackBackend::Stop() {
    {
        // The flag is set under the mutex so that a waiter cannot miss it between its check and
        // its sleep. The lock is released before httplib is stopped, leaving handlers free to
        // finish their records.
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    changed_.notify_all();
    server_->http.stop();
}

LoopbackReply LoopbackBackend::NextReply(const LoopbackRequest& request) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        if (!scripted_.empty()) {
            LoopbackReply reply = std::move(scripted_.front());
            scripted_.pop_front();
            return reply;
        }
        if (!handler_) return default_;
        // Copied so that it runs without the lock: a Handler may call Push or Requests, which take
        // the same non-recursive mutex. SetHandler during the call affects later requests only.
        handler = handler_;
    }
    try {
        return handler(request);
    } catch (const std::exception& e) {
        // An exception becomes a 500 reply carrying its message, so the failure shows up on the
        // client's side.
        return LoopbackReply::Text(std::string("loopback handler failed: ") + e.what(), 500,
                                   "text/plain");
    }
}

// True when the whole span passed; false when the backend was stopped first.
bool LoopbackBackend::WaitUnlessStopped(std::chrono::milliseconds span) {
    std::unique_lock lock(mutex_);
    // Newly recorded requests also signal this condition; the predicate sends the thread back to
    // sleep for the rest of the span.
    return !changed_.wait_for(lock, span, [&] { return stopping_; });
}

int LoopbackBackend::UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("loopback backend: no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the system pick a free one, which getsockname then reads back. The socket is
    // bound but never listens.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    if (port == 0) throw std::runtime_error("loopback backend: no free port");
    return port;
}

std::string LoopbackBackend::DecryptAesCbcBase64(std::string_view base64, std::string_view key,
                                                 std::string_view iv) {
    std::string raw(base64.size() / 4 * 3 + 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(raw.data()),
                            reinterpret_cast<const unsigned char*>(base64.data()),
                            static_cast<int>(base64.size()));
    if (n < 0 || base64.size() % 4 != 0) throw std::runtime_error("not Base64");
    // EVP_DecodeBlock counts padding as zero bytes, so each '=' takes one off: 24 characters
    // ending in "==" decode to 18, less 2 is 16, one AES block.
    if (base64.size() >= 1 && base64.back() == '=') --n;
    if (base64.size() >= 2 && base64[base64.size() - 2] == '=') --n;
    raw.resize(static_cast<std::size_t>(n));

    const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                               : key.size() == 24 ? EVP_aes_192_cbc()
                               : key.size() == 32 ? EVP_aes_256_cbc()
                                                  : nullptr;
    if (!cipher || iv.size() != 16) throw std::runtime_error("bad AES key or IV size");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    // One spare block, because OpenSSL may write up to a block more than it was given. Update
    // holds back the last block until Final has checked its padding: for 32 bytes hiding 20, out
    // is 16 and tail is 4.
    std::string plain(raw.size() + 16, '\0');
    int out = 0;
    int tail = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, k, v) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &out,
                          reinterpret_cast<const unsigned char*>(raw.data()),
                          static_cast<int>(raw.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + out,
                            &tail) != 1)
        throw std::runtime_error("AES decryption failed");
    plain.resize(static_cast<std::size_t>(out + tail));
    return plain;
}

}  // namespace engine
