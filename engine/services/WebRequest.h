#pragma once
// A web request the caller polls once a frame: a GET, or a POST of a URL-encoded form. It
// runs on the world's HTTP client; its result is read on the main thread through isDone,
// isError, error and text. Every request is bounded by the HTTP client's connect and reply
// time-outs. Dropping or disposing it before it ends leaves the transfer to finish unseen.
#include <memory>
#include <string>

#include "engine/services/WebForm.h"

namespace engine {

class World;

class WebRequest {
  public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);

    int connectTimeoutMs = 10000;
    int responseTimeoutMs = 30000;

    // Starts it on the world's HTTP client. A URL that is not http or https fails at once.
    void SendWebRequest();
    void SendWebRequest(World& world);

    bool isDone() const;
    // A transfer failure, or an HTTP status of 400 and above.
    bool isError() const;
    std::string error() const;
    std::string text() const;
    int responseCode() const;
    void Dispose();

    ~WebRequest();

  private:
    WebRequest() = default;
    struct State;
    std::string method_;
    std::string url_;
    std::string body_;
    std::string contentType_;
    std::shared_ptr<State> state_;
};

}  // namespace engine
