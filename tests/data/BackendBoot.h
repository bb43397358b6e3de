#pragma once
// The backend objects of a test world (settings and message processor) speaking plain JSON
// to a loopback backend, and a frame pump bounded by wall time.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/storage/CredentialStore.h"
#include "engine/storage/Files.h"
#include "engine/testing/LoopbackBackend.h"
#include "engine/testing/TestWorld.h"
#include "online/messages/BaseRequest.h"
#include "online/messages/MessageProcess.h"
#include "online/messages/NetworkConfigComp.h"

namespace backend_test {

inline NetworkConfigComp& Boot(engine::TestWorld& test, const engine::LoopbackBackend& backend) {
    const auto file = engine::CredentialStore::DefaultFile();
    engine::Files::WriteAllTextAtomic(
        file, nlohmann::json{{"Backend.Server.LOCAL", backend.address()}}.dump());
    engine::CredentialStore::Load(file);
    BaseRequest::SetDeviceIdentifier("0123abcd");
    MessageProcess::ClearAllMessage();

    auto& go = test.world().CreateGameObject("Backend");
    go.SetActive(false);
    auto& config = go.AddComponent<NetworkConfigComp>();
    config.Environment = NetworkConfigComp::EnvironmentType::LOCAL;
    config.UseEncryptMessage = false;
    go.AddComponent<MessageProcess>();
    go.SetActive(true);
    test.Step();  // the processor registers when it starts
    return config;
}

inline void Shutdown() {
    MessageProcess::ClearAllMessage();
    engine::CredentialStore::Reset();
}

// Steps frames (with real pauses, for the HTTP worker) until the condition holds.
inline bool StepUntil(engine::TestWorld& test, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        test.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace backend_test
