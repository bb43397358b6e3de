/*
 * Carries one message from posting to callback across two threads. SendMessage starts the request
 * on the main thread, OnReply decodes the answer on a worker, and Publish makes the result visible
 * to the main thread, which later calls Response. Failures take the same path with a null result,
 * so the queue is not left waiting on them.
 */
#include "online/messages/MessageUnit.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "online/messages/MessageManager.h"
#include "online/messages/NetworkConfigComp.h"
#include "online/transport/XHttp.h"

MessageUnit::MessageUnit(std::string postData, int timeout, MessageCallback callback,
                         Framework::Network::ResponseType objectType, std::string logText)
    : onReceivedMessage(std::move(callback)),
      objectType(std::move(objectType)),
      postData(std::move(postData)),
      timeOut(timeout),
      logText_(std::move(logText)) {}

void MessageUnit::SendMessage() {
    try {
        const NetworkConfigComp* config = MessageManager::networkConfig.get();
        if (!config) throw std::logic_error("no backend settings component");
        Framework::Network::XHttp http;
        engine::Log::Info("RequestAsync:" + (logText_.empty() ? postData : logText_));
        // The reply handler runs on a worker thread: it keeps the unit alive and reads nothing
        // of the scene, so the URL goes with it.
        const std::string serverUrl = config->ServerUrl();
        // shared_from_this needs a unit already owned by a shared_ptr, as CreateMessageUnit makes
        // it; otherwise it throws, and the catch below ends the unit as a failure.
        http.RequestAsync(serverUrl, config->UserAgent, postData, timeOut, false,
                          [self = shared_from_this(), serverUrl](
                              const std::optional<std::string>& body, const std::string& message) {
                              self->OnReply(body, message, serverUrl);
                          });
    } catch (const std::exception& e) {
        Publish(nullptr);
        engine::Log::Error(std::string("Network error:") + e.what());
    }
}

void MessageUnit::OnReply(const std::optional<std::string>& body, const std::string& message,
                          const std::string& serverUrl) {
    engine::Log::Info("Response:" + body.value_or(""));
    if (!body || body->empty()) {
        Publish(nullptr);
        engine::Log::Warning(serverUrl + "Network Errorr:" + message);
        return;
    }
    // A reply that cannot be read throws from Decode; the transport then calls again with no
    // text and the reading error's message.
    auto result = MessageManager::Decode(*body, objectType);
    // Noted before the move, which leaves result null in every case.
    const bool empty = result == nullptr;
    Publish(std::move(result));
    if (empty) engine::Log::Warning("Message receive has no data");
}

void MessageUnit::Publish(std::shared_ptr<Framework::Network::ResponseParams> result) {
    // The result must be stored before the flag is raised. In the other order the main thread
    // could see the flag and read a missing or half-written pointer.
    messageReceived = std::move(result);
    isReceivedMessage.store(true, std::memory_order_release);
}

void MessageUnit::Response() {
    // Without a callback the result is simply dropped.
    if (!onReceivedMessage) return;
    engine::Log::Info("Response call back " +
                      (messageReceived ? messageReceived->FullTypeName() : std::string()));
    // The callback gets null when the request failed or the reply held no data, so it must check
    // before use.
    onReceivedMessage(messageReceived);
}
