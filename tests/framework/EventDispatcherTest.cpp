/*
 * Checks in which order EventDispatcher runs handlers and what stops it. Recorder makes handlers
 * that append their name to the event's log, so after a Dispatch the log shows who ran and when.
 * Lower priorities run first, equal ones in the order of registration, until a handler answers
 * Block or throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/EventDispatcher.h"

using namespace GFramework;

namespace {

struct TestEvent {
    std::vector<std::string> log;
};
using Handler = EventHandler<TestEvent>;
using Dispatcher = EventDispatcher<std::string, TestEvent>;

// The lambda copies the name and the answer, because the handler lives on after this function has
// returned.
std::shared_ptr<Handler> Recorder(std::string name,
                                  EventResponse answer = EventResponse::PassThrough) {
    return std::make_shared<Handler>([name, answer](TestEvent& e) {
        e.log.push_back(name);
        return answer;
    });
}

// Opens the parameterless constructor, which only subclasses may use.
struct PlainHandler : Handler {
    // Takes a callback without an event parameter and passes it to the base constructor.
    explicit PlainHandler(EventDelegate d) : Handler(std::move(d)) {}
};

}  // namespace

TEST(EventDispatcher, RunsByPriorityThenRegistrationUntilBlocked) {
    Dispatcher d;
    TestEvent e;
    // An unknown ID passes through and is not stored by being asked for.
    EXPECT_EQ(d.Dispatch("none", e), EventResponse::PassThrough);
    EXPECT_FALSE(d.Contains("go"));

    d.AddEventHandler("go", 2, Recorder("A"));
    d.AddEventHandler("go", Recorder("B"));  // priority 1
    d.AddEventHandler("go", 1, Recorder("C"));
    d.AddEventHandler("go", 0, Recorder("first"));
    EXPECT_EQ(d.Dispatch("go", e), EventResponse::PassThrough);
    // B and C share priority 1 and keep their order of adding. A was added first but has priority
    // 2, so it comes last.
    EXPECT_EQ(e.log, (std::vector<std::string>{"first", "B", "C", "A"}));

    d.AddEventHandler("stop", Recorder("X", EventResponse::Block));
    d.AddEventHandler("stop", 5, Recorder("never"));
    d.AddEventHandler("go", 0, Recorder("X", EventResponse::Block));
    e.log.clear();
    EXPECT_EQ(d.Dispatch("stop", e), EventResponse::Block);
    // The handler at priority 5 is not reached once X has blocked.
    EXPECT_EQ(e.log, (std::vector<std::string>{"X"}));
    // An ID is listed once, however many handlers it has, in the order of first registration.
    EXPECT_EQ(d.IDs(), (std::vector<std::string>{"go", "stop"}));
}

TEST(EventDispatcher, ParameterlessHandlersNeverBlock) {
    Dispatcher d;
    int calls = 0;
    d.AddEventHandler("go", std::make_shared<PlainHandler>([&] {
                          ++calls;
                          // This answer is dropped: the dispatch goes on to "after" and still
                          // reports PassThrough.
                          return EventResponse::Block;
                      }));
    d.AddEventHandler("go", std::make_shared<PlainHandler>(nullptr));  // empty: answers pass
    d.AddEventHandler("go", Recorder("after"));
    TestEvent e;
    EXPECT_EQ(d.Dispatch("go", e), EventResponse::PassThrough);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.log, (std::vector<std::string>{"after"}));
}

TEST(EventDispatcher, HandlerAddedDuringDispatchRunsNextTime) {
    Dispatcher d;
    // Holds the dispatcher by reference, which works because the dispatcher outlives its handlers'
    // calls.
    d.AddEventHandler("go", std::make_shared<Handler>([&d](TestEvent& e) {
                          e.log.push_back("adder");
                          d.AddEventHandler("go", 0, Recorder("added"));
                          return EventResponse::PassThrough;
                      }));
    TestEvent e;
    d.Dispatch("go", e);
    // A dispatch keeps to the handlers present when it began. The new one has priority 0, ahead of
    // the running handler, but first runs in the next dispatch. That dispatch adds another in
    // turn, which again has to wait.
    EXPECT_EQ(e.log, (std::vector<std::string>{"adder"}));
    e.log.clear();
    d.Dispatch("go", e);
    EXPECT_EQ(e.log, (std::vector<std::string>{"added", "adder"}));
}

TEST(EventDispatcher, HandlerErrorStopsTheDispatch) {
    Dispatcher d;
    d.AddEventHandler("go", std::make_shared<Handler>([](TestEvent&) -> EventResponse {
                          throw std::runtime_error("boom");
                      }));
    d.AddEventHandler("go", 2, Recorder("after"));
    TestEvent e;
    // The exception passes through Dispatch to the caller, and the handler at priority 2 does not
    // run.
    EXPECT_THROW(d.Dispatch("go", e), std::runtime_error);
    EXPECT_TRUE(e.log.empty());
}
