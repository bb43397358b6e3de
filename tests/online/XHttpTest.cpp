/*
 * Drives XHttp against a loopback server and checks how an exchange turns into callback calls:
 * text with the message OK, or no body with a reason. A test queues its replies first and then
 * sends, and Calls carries the results from the worker thread back to the test thread. Time-outs,
 * a callback that throws, URLs refused up front and the blocking form are covered too.
 */
#include <gtest/gtest.h>

#include <atomic>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/LoopbackBackend.h"
#include "online/transport/XHttp.h"

namespace {

using engine::LoopbackBackend;
using engine::LoopbackReply;
using Framework::Network::XHttp;
using namespace std::chrono_literals;

struct Call {
    // Empty text means the server sent an empty reply; no value means the request failed.
    std::optional<std::string> body;
    std::string message;
};

// Collects callback calls from the worker thread; waits are bounded.
class Calls {
  public:
    XHttp::RequestCallBack Callback(bool throwOnText = false) {
        // The function keeps a pointer to this object, which must therefore outlive the request.
        // With throwOnText it records the call before it throws, and a call without text returns
        // normally.
        return [this, throwOnText](const std::optional<std::string>& body,
                                   const std::string& message) {
            {
                // The lock ends before the notify, so a woken waiter does not block on it at once.
                std::lock_guard lock(mutex_);
                calls_.push_back({body, message});
            }
            changed_.notify_all();
            if (throwOnText && body) throw std::runtime_error("cannot read the reply");
        };
    }
    // Returns a copy made under the lock. After ten seconds it may hold fewer than n calls, so
    // callers assert the size before they index.
    std::vector<Call> WaitFor(std::size_t n) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return calls_.size() >= n; });
        return calls_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Call> calls_;
};

class XHttpTest : public ::testing::Test {
  protected:
    std::string Url() const { return backend.url() + "/tavimor/TavimorGame/"; }

    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    LoopbackBackend backend;
    engine::HttpClient client;
    engine::LogCapture log;
};

TEST_F(XHttpTest, RepliesReachTheCallbackAsTextOrNothing) {
    struct Case {
        const char* name;
        LoopbackReply reply;
        std::optional<std::string> body;
        bool ok;
    };
    // A reply with status 500 or 404 loses its text, even when it had some. A leading UTF-8
    // byte-order mark is removed before the callback sees the text.
    const Case cases[] = {
        {"json", LoopbackReply::Text(R"({"error":0})"), R"({"error":0})", true},
        {"empty body", LoopbackReply::Text(""), "", true},
        {"byte-order mark", LoopbackReply::Text("\xEF\xBB\xBF{}"), "{}", true},
        {"server error page", LoopbackReply::Text("<html>oops</html>", 500, "text/html"),
         std::nullopt, false},
        {"not found", LoopbackReply::Text("missing", 404), std::nullopt, false},
        {"closed connection", LoopbackReply::Close(), std::nullopt, false},
    };
    for (const Case& c : cases) {
        backend.Push(c.reply);
        Calls calls;
        // The XHttp object is a temporary that is gone once this statement ends, so the running
        // request must not depend on it.
        XHttp(client).RequestAsync(Url(), "client_0.0.1", "{}", 5000, false, calls.Callback());
        const auto got = calls.WaitFor(1);
        ASSERT_EQ(got.size(), 1u) << c.name;
        EXPECT_EQ(got[0].body, c.body) << c.name;
        if (c.ok) {
            EXPECT_EQ(got[0].message, "OK") << c.name;
        } else {
            // The wording of a failure is left open; it just has to say something other than OK.
            EXPECT_FALSE(got[0].message.empty()) << c.name;
            EXPECT_NE(got[0].message, "OK") << c.name;
        }
    }
    // A closed connection is a failure but must not be logged as a time-out.
    EXPECT_FALSE(log.Contains("Timeout CMNR"));
    const auto sent = backend.Requests().front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    EXPECT_EQ(sent.Header("User-Agent"), "client_0.0.1");
    EXPECT_EQ(sent.Header("Content-Length"), "2");
}

TEST_F(XHttpTest, AHungReplyTimesOutWithItsLogLine) {
    backend.Push(LoopbackReply::Hang(5000));
    Calls calls;
    const auto start = std::chrono::steady_clock::now();
    XHttp(client).RequestAsync(Url(), "ua", "{}", 300, false, calls.Callback());
    const auto got = calls.WaitFor(1);
    ASSERT_EQ(got.size(), 1u);
    // The clock started before the send, so a shorter time would mean the request was given up
    // early.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_FALSE(got[0].body);
    EXPECT_FALSE(got[0].message.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Timeout CMNR"));
    backend.Stop();
}

// The time-out is logged before the request is given up, so the failure's report follows
// it; the blocking form is bounded by its time-out as a whole.
TEST_F(XHttpTest, TheTimeOutIsLoggedBeforeTheFailureIsReported) {
    backend.Push(LoopbackReply::Hang(5000));
    // Stays -1 if the callback does not run. It is atomic because the worker thread writes it and
    // this thread reads it.
    std::atomic<int> loggedFirst{-1};
    Calls calls;
    auto inner = calls.Callback();
    XHttp(client).RequestAsync(Url(), "ua", "{}", 300, false,
                               [&](const std::optional<std::string>& body, const std::string& m) {
                                   // The log is sampled inside the callback: after WaitFor
                                   // returns, a line written too late could no longer be told from
                                   // one in time.
                                   loggedFirst = log.Contains("Timeout CMNR") ? 1 : 0;
                                   inner(body, m);
                               });
    ASSERT_EQ(calls.WaitFor(1).size(), 1u);
    EXPECT_EQ(loggedFirst.load(), 1);
    EXPECT_EQ(log.Count("Timeout CMNR"), 1);

    backend.Push(LoopbackReply::Hang(5000));
    EXPECT_THROW(XHttp(client).RequestSync(Url(), "ua", "{}", 300, false), std::runtime_error);
    // The capture still holds the line of the first request, so the blocking call adds the second.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Timeout CMNR"), 2);
    backend.Stop();
}

TEST_F(XHttpTest, ACallbackThatFailsOnTheTextIsCalledAgainWithNothing) {
    backend.Push(LoopbackReply::Text("not json"));
    Calls calls;
    XHttp(client).RequestAsync(Url(), "ua", "{}", 5000, false, calls.Callback(true));
    // The first call gets the text and throws. The exception is caught, and the callback runs
    // again without a body, with the exception's message as the reason.
    const auto got = calls.WaitFor(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].body, "not json");
    EXPECT_FALSE(got[1].body);
    EXPECT_EQ(got[1].message, "cannot read the reply");
}

TEST_F(XHttpTest, BadUrlsThrowBeforeAnythingStarts) {
    Calls calls;
    // An empty string, text that is no URL, and two schemes other than HTTP. The exception reaches
    // the caller directly, and the server sees no request.
    for (const char* bad : {"", "::", "ftp://127.0.0.1/x", "file:///tmp/x"})
        EXPECT_THROW(XHttp(client).RequestAsync(bad, "ua", "{}", 1000, false, calls.Callback()),
                     std::invalid_argument)
            << bad;
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(XHttpTest, SyncFormAnswersOrThrows) {
    // Replies are used in the order they are pushed: the text answers the first call and the 500
    // the second.
    backend.Push(LoopbackReply::Text("sync reply"));
    backend.Push(LoopbackReply::Text("down", 500));
    EXPECT_EQ(XHttp(client).RequestSync(Url(), "ua", "{}", 5000, true), "sync reply");
    EXPECT_THROW(XHttp(client).RequestSync(Url(), "ua", "{}", 5000, false), std::runtime_error);
    EXPECT_EQ(backend.Requests().at(0).HeaderCount("Expect"), 0u);
}

}  // namespace
