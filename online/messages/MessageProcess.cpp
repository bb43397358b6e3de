/*
 * Alternates between two steps in Update: posting the unit at the front, then, in a later frame,
 * collecting its result and running its callback. CreateMessageUnit only queues, so nothing is
 * posted until Update runs. The unit's isReceivedMessage flag is what carries completion from the
 * worker thread to this loop.
 */
#include "online/messages/MessageProcess.h"

#include "engine/core/World.h"
#include "online/messages/MessageManager.h"

std::shared_ptr<MessageUnit> MessageProcess::waitToResponseUnit;
std::deque<std::shared_ptr<MessageUnit>> MessageProcess::queueMessageUnit;

void MessageProcess::Start() {
    engine::DontDestroyOnLoad(gameObject());
    MessageManager::messageProcess = this;
}

void MessageProcess::Update() {
    if (queueMessageUnit.empty()) return;
    if (waitToResponseUnit) {
        if (!waitToResponseUnit->isReceivedMessage.load(std::memory_order_acquire)) return;
        // Taken off the queue before the callback, so a callback that throws or sends another
        // message never sees this unit again.
        const std::shared_ptr<MessageUnit> done = waitToResponseUnit;
        waitToResponseUnit.reset();
        // The front is compared first because both statics are public, and another unit must not
        // be popped by mistake.
        if (!queueMessageUnit.empty() && queueMessageUnit.front() == done)
            queueMessageUnit.pop_front();
        done->Response();
        return;
    }
    // The unit stays queued while in flight. A failed start also raises its flag, so the next
    // Update finishes it like any other.
    waitToResponseUnit = queueMessageUnit.front();
    waitToResponseUnit->SendMessage();
}

void MessageProcess::OnApplicationQuit() {
    ClearAllMessage();
}

void MessageProcess::CreateMessageUnit(std::string postData, int timeout,
                                       Framework::Network::ResponseType type,
                                       MessageCallback callback, std::string logText) {
    queueMessageUnit.push_back(std::make_shared<MessageUnit>(
        std::move(postData), timeout, std::move(callback), std::move(type), std::move(logText)));
}

void MessageProcess::ClearAllMessage() {
    waitToResponseUnit.reset();
    queueMessageUnit.clear();
}
