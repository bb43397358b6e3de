/*
 * Builds a GET or form POST, hands it to the world's HTTP client and lets the caller poll for the
 * outcome. The reply callback fills a shared State that it reaches only by weak pointer, and the
 * getters answer empty or zero until that State is marked done. Disposing the request lets go of
 * the State, so a late reply finds nothing to fill.
 */
#include "engine/services/WebRequest.h"

#include <atomic>
#include <exception>
#include <mutex>

#include "engine/core/World.h"
#include "engine/net/HttpClient.h"

namespace engine {

// Written by the HTTP worker, read by the main thread.
struct WebRequest::State {
    mutable std::mutex mutex;
    std::atomic<bool> done{false};
    bool failed = false;
    std::string error;
    std::string text;
    int status = 0;

    void Finish(bool isFailure, std::string err, std::string body, int code) {
        {
            std::lock_guard lock(mutex);
            failed = isFailure;
            error = std::move(err);
            text = std::move(body);
            status = code;
        }
        // Set last, so a reader that sees it finds all four result fields written.
        done = true;
    }
};

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, which std::make_shared could not call.
    std::shared_ptr<WebRequest> r(new WebRequest());
    r->method_ = "GET";
    r->url_ = std::move(url);
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    std::shared_ptr<WebRequest> r(new WebRequest());
    r->method_ = "POST";
    r->url_ = std::move(url);
    // Encoded here, so later changes to the form do not reach this request.
    r->body_ = form.UrlEncoded();
    r->contentType_ = "application/x-www-form-urlencoded";
    return r;
}

WebRequest::~WebRequest() = default;

void WebRequest::SendWebRequest() {
    SendWebRequest(World::Current());
}

void WebRequest::SendWebRequest(World& world) {
    if (state_) return;  // sent already
    state_ = std::make_shared<State>();
    HttpRequest request;
    request.method = method_;
    request.url = url_;
    // Method, URL and body are copied, not moved, so after Dispose the same request can be sent
    // again.
    request.body = body_;
    if (!contentType_.empty()) request.headers.emplace_back("Content-Type", contentType_);
    request.connectTimeoutMs = connectTimeoutMs;
    request.responseTimeoutMs = responseTimeoutMs;
    // A strong pointer in the callback would keep the State alive after its owner dropped it.
    const std::weak_ptr<State> weak = state_;
    try {
        world.Service<HttpClient>().Send(std::move(request), [weak](const HttpResponse& r) {
            const auto s = weak.lock();
            if (!s) return;  // dropped by its owner
            // The transfer did not complete: status stays 0, and the fallback text keeps error()
            // from being empty.
            if (!r.completed) {
                s->Finish(true, r.error.empty() ? "request failed" : r.error, "", 0);
            } else if (r.status >= 400) {
                // The reply body is kept, so text() still works on an error: a 404 gives the error
                // "HTTP/1.1 404" and the server's page.
                s->Finish(true, "HTTP/1.1 " + std::to_string(r.status), r.body, r.status);
            } else {
                s->Finish(false, "", r.body, r.status);
            }
        });
    } catch (const std::exception& e) {
        // A throw from Send ends the request as failed; otherwise the caller would poll without
        // end.
        state_->Finish(true, e.what(), "", 0);
    }
}

bool WebRequest::isDone() const {
    return state_ && state_->done.load();
}

bool WebRequest::isError() const {
    if (!isDone()) return false;
    std::lock_guard lock(state_->mutex);
    return state_->failed;
}

std::string WebRequest::error() const {
    if (!isDone()) return "";
    std::lock_guard lock(state_->mutex);
    return state_->error;
}

std::string WebRequest::text() const {
    if (!isDone()) return "";
    std::lock_guard lock(state_->mutex);
    return state_->text;
}

int WebRequest::responseCode() const {
    if (!isDone()) return 0;
    std::lock_guard lock(state_->mutex);
    return state_->status;
}

void WebRequest::Dispose() {
    state_.reset();
}

}  // namespace engine
