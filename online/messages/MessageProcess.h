#pragma once
// Drives the backend message queue, one step a frame on the main thread: exactly one message
// is in flight, messages go out in the order they were queued, and each stays at the head
// until its callback has run. The queue and the unit in flight belong to the process, not to
// one component.
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "online/messages/MessageUnit.h"

class MessageProcess : public engine::Behaviour {
  public:
    static std::shared_ptr<MessageUnit> waitToResponseUnit;
    static std::deque<std::shared_ptr<MessageUnit>> queueMessageUnit;

    void Start() override;
    void Update() override;
    // Pending messages are dropped without callbacks when the application quits.
    void OnApplicationQuit() override;

    void CreateMessageUnit(std::string postData, int timeout, Framework::Network::ResponseType type,
                           MessageCallback callback, std::string logText = {});
    // Forgets the unit in flight and empties the queue; a reply still under way is never
    // delivered.
    static void ClearAllMessage();
};
