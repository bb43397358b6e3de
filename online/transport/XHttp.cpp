/*
 * Builds a JSON POST, sends it and reduces the response to either a reply text or a failure
 * message. Both forms share MakePost and ReplyText: RequestAsync passes the result to the callback
 * through Deliver, while RequestSync returns the text or throws the message.
 */
#include "online/transport/XHttp.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"

namespace Framework::Network {
namespace {

engine::HttpRequest MakePost(const std::string& url, const std::string& userAgent,
                             const std::string& postData, int timeout) {
    engine::HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.headers = {{"Content-Type", "application/json"}, {"User-Agent", userAgent}};
    r.body = postData;
    r.connectTimeoutMs = timeout;
    r.responseTimeoutMs = timeout;
    // The handler is static, so the request needs no pointer to the XHttp object.
    r.onTimeout = [] { XHttp::TimeoutCallback(true); };
    return r;
}

// The reply text, or the reason there is none.
std::optional<std::string> ReplyText(const engine::HttpResponse& res, std::string& message) {
    // Checked before the status, since a transfer that did not complete is reported by its own
    // error text.
    if (!res.completed) {
        message = res.error;
        return std::nullopt;
    }
    // Statuses below 400 count as a reply, redirects included; 404 gives "HTTP error 404".
    if (res.status >= 400) {
        message = "HTTP error " + std::to_string(res.status);
        return std::nullopt;
    }
    message = "OK";
    return engine::Files::DecodeText(res.body);
}

// Runs on the worker thread, so a std::exception from the callback is caught here and logged or
// handed back.
void Deliver(const XHttp::RequestCallBack& callback, const std::optional<std::string>& body,
             const std::string& message) {
    try {
        callback(body, message);
        return;
    } catch (const std::exception& e) {
        // The failed call was already the one without text, so it is logged and not repeated.
        if (!body) {
            engine::Log::Errorf("XHttp callback failed: {}", e.what());
            return;
        }
        try {
            callback(std::nullopt, e.what());
        } catch (const std::exception& again) {
            engine::Log::Errorf("XHttp callback failed: {}", again.what());
        }
    }
}

}  // namespace

XHttp::XHttp() : client_(&engine::World::Current().Service<engine::HttpClient>()) {}

XHttp::XHttp(engine::HttpClient& client) : client_(&client) {}

void XHttp::RequestAsync(const std::string& url, const std::string& userAgent,
                         const std::string& postData, int timeout, bool keepAlive,
                         RequestCallBack requestCallBack) {
    handle =
        client_->Send(MakePost(url, userAgent, postData, timeout),
                      [callback = std::move(requestCallBack)](const engine::HttpResponse& res) {
                          std::string message;
                          const auto body = ReplyText(res, message);
                          // An empty std::function would throw when called; such a request just
                          // drops its reply.
                          if (callback) Deliver(callback, body, message);
                      });
}

std::string XHttp::RequestSync(const std::string& url, const std::string& userAgent,
                               const std::string& postData, int timeout, bool keepAlive) {
    engine::HttpRequest r = MakePost(url, userAgent, postData, timeout);
    // One bound for the whole blocking call: connecting, sending and reading together.
    r.connectTimeoutMs = timeout;
    r.responseTimeoutMs = 0;
    r.keepAlive = keepAlive;
    // Perform is static: this form uses neither client_ nor handle.
    const engine::HttpResponse res = engine::HttpClient::Perform(r);
    std::string message;
    auto body = ReplyText(res, message);
    if (!body) throw std::runtime_error(message);
    return *body;
}

void XHttp::TimeoutCallback(bool timedOut) {
    if (timedOut) engine::Log::Error("Timeout CMNR");
}

}  // namespace Framework::Network
