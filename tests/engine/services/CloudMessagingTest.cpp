/*
 * Checks that message and token handlers run on the service worker thread, that one failing
 * handler harms neither the others nor the worker, and that removal and repeated subscription take
 * effect. Delivery is asynchronous, so each test waits for the worker to be idle before it reads
 * what the handlers wrote.
 */
#include "engine/services/CloudMessaging.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "engine/services/ServiceWorker.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

class CloudMessagingTest : public ::testing::Test {
  protected:
    CloudMessagingTest() { CloudMessaging::Reset(); }
    ~CloudMessagingTest() override {
        // The worker has to be idle before Reset, so that no handler runs while the state is being
        // cleared.
        EXPECT_TRUE(ServiceWorker::WaitIdle());
        CloudMessaging::Reset();
    }
    TestWorld tw;
};

TEST_F(CloudMessagingTest, HandlersRunOnTheWorkerUntilRemoved) {
    // Atomic because the handler writes them on the worker while the test thread reads them.
    std::atomic<int> onWorker{0}, calls{0};
    const auto id = CloudMessaging::AddMessageReceived([&](const CloudMessage& m) {
        if (ServiceWorker::OnWorkerThread()) ++onWorker;
        if (m.data && m.data->at("k") == "v") ++calls;
    });
    CloudMessaging::DeliverMessage({"s", "1", std::map<std::string, std::string>{{"k", "v"}}});
    // Lets the first message finish before its handler is removed. Without the wait, the count of
    // 1 would depend on timing.
    ASSERT_TRUE(ServiceWorker::WaitIdle());
    CloudMessaging::Remove(id);
    CloudMessaging::DeliverMessage({"s", "2", std::map<std::string, std::string>{{"k", "v"}}});
    ASSERT_TRUE(ServiceWorker::WaitIdle());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(onWorker, 1);
    EXPECT_EQ(CloudMessaging::HandlerCount(), 0);
}

TEST_F(CloudMessagingTest, AFailingHandlerDoesNotStopTheOthersOrTheWorker) {
    std::atomic<int> calls{0};
    CloudMessaging::AddMessageReceived([](const CloudMessage&) { throw std::runtime_error("x"); });
    CloudMessaging::AddMessageReceived([&](const CloudMessage&) { ++calls; });
    CloudMessaging::DeliverMessage({});
    // The second delivery shows that the worker outlived the first exception: two messages give
    // two calls and two logged errors.
    CloudMessaging::DeliverMessage({});
    ASSERT_TRUE(ServiceWorker::WaitIdle());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(tw.log().Count(LogLevel::Error, "Cloud messaging handler failed: x"), 2);
}

TEST_F(CloudMessagingTest, EachTokenHandlerHearsTheSameTokenOnce) {
    std::atomic<int> calls{0};
    std::string heard[2];
    // No token is sent by hand: registering is enough to be called. calls++ gives each call its
    // own slot, 0 then 1.
    CloudMessaging::AddTokenReceived([&](const std::string& t) { heard[calls++] = t; });
    CloudMessaging::AddTokenReceived([&](const std::string& t) { heard[calls++] = t; });
    ASSERT_TRUE(ServiceWorker::WaitIdle());
    ASSERT_EQ(calls, 2);
    EXPECT_EQ(heard[0], heard[1]);
    EXPECT_EQ(heard[0], CloudMessaging::Token());
    EXPECT_TRUE(CloudMessaging::Subscribe("topic"));
    EXPECT_FALSE(CloudMessaging::Subscribe("topic"));
}

}  // namespace
}  // namespace engine
