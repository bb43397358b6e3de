#pragma once
// A test world, a loopback server, the REST settings pointed at it and a fresh credential
// store in the world's data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/storage/CredentialStore.h"
#include "engine/testing/LoopbackBackend.h"
#include "engine/testing/TestWorld.h"
#include "online/rest/ZQNetworkSetting.h"

class RestFixture : public ::testing::Test {
  protected:
    RestFixture() {
        engine::CredentialStore::Reset();
        auto& settings = ZQFramework::HttpClient::ZQNetworkSetting::Instance();
        settings = {};
        settings.apiHost = "127.0.0.1";
        settings.apiPort = backend.port();
    }
    ~RestFixture() override {
        ZQFramework::HttpClient::ZQNetworkSetting::Unload();
        engine::CredentialStore::Reset();
    }

    // Runs frames until the condition holds; a real-time bound, since replies come over HTTP.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            tw.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    engine::LoopbackBackend backend;
    engine::TestWorld tw;
};
