#pragma once
// A test world with the local service stand-ins reset before and drained after each test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/services/Analytics.h"
#include "engine/services/CloudApp.h"
#include "engine/services/CloudMessaging.h"
#include "engine/services/Reachability.h"
#include "engine/services/RecordingSocialPlatform.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceWorker.h"
#include "engine/testing/TestWorld.h"

class ServiceStandInsTest : public ::testing::Test {
  protected:
    ServiceStandInsTest() { ResetServices(); }
    ~ServiceStandInsTest() override {
        // Continuations still queued must not outlive the world they log into.
        engine::CloudApp::HoldChecks(false);
        // Checks are released before this wait so that held ones cannot stall it. EXPECT lets the
        // reset below run even after a failure.
        EXPECT_TRUE(engine::ServiceWorker::WaitIdle());
        ResetServices();
    }

    static void ResetServices() {
        engine::CloudApp::Reset();
        engine::CloudMessaging::Reset();
        engine::RemoteConfig::Reset();
        engine::Analytics::Reset();
        engine::SocialPlatform::SetCurrent(nullptr);
        engine::Reachability::SetOverride(std::nullopt);
    }
    // A failed ASSERT leaves Drain alone; the calling test goes on.
    static void Drain() { ASSERT_TRUE(engine::ServiceWorker::WaitIdle()); }

    std::shared_ptr<engine::RecordingSocialPlatform> InstallSocial(bool initialized = true) {
        auto p = std::make_shared<engine::RecordingSocialPlatform>();
        p->initialized = initialized;
        // The test and the services share this one object, so the test can read what was recorded.
        engine::SocialPlatform::SetCurrent(p);
        return p;
    }

    engine::TestWorld tw;
};
