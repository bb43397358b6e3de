#pragma once
// One queued backend message: the envelope, the response type to read the reply into, and the
// caller's callback. The reply is read on a worker thread, which stores the result and then
// raises isReceivedMessage (release); the main thread reads the flag (acquire), then the
// result.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "online/transport/ResponseParams.h"

using MessageCallback = std::function<void(std::shared_ptr<Framework::Network::ResponseParams>)>;

class MessageUnit : public std::enable_shared_from_this<MessageUnit> {
  public:
    // logText is what the log shows of the envelope (postData when empty).
    MessageUnit(std::string postData, int timeout, MessageCallback callback,
                Framework::Network::ResponseType objectType, std::string logText = {});

    std::atomic<bool> isReceivedMessage{false};
    std::shared_ptr<Framework::Network::ResponseParams> messageReceived;
    MessageCallback onReceivedMessage;
    Framework::Network::ResponseType objectType;
    std::string postData;
    int timeOut = 10000;

    // Main thread: posts the envelope to the settings component's base URL. A failure to
    // start ends the unit as a failure, delivered on the next step.
    void SendMessage();
    // Main thread: hands the result (or none) to the callback.
    void Response();

  private:
    void OnReply(const std::optional<std::string>& body, const std::string& message,
                 const std::string& serverUrl);
    void Publish(std::shared_ptr<Framework::Network::ResponseParams> result);

    std::string logText_;
};
