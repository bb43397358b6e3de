/*
 * Runs the HTTP client against a loopback backend that answers with scripted replies. A test
 * pushes its replies, sends a request, waits on a Result that the callback fills from another
 * thread, and then checks the response and sometimes the requests the backend recorded. Replies
 * have to be pushed before the request that should get them. The remaining tests cover the
 * blocking call, delivery through the main thread's queue, URL checks and what happens to running
 * transfers on cancel and on destruction of the client.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/LoopbackBackend.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::LoopbackBackend;
using engine::LoopbackReply;
using namespace std::chrono_literals;

// Collects one result from a worker thread; every wait is bounded.
class Result {
  public:
    // The returned function captures this object by address, so a Result must stay where it is and
    // outlive the transfer that may still call it.
    HttpClient::Callback Callback() {
        return [this](const HttpResponse& res) {
            std::lock_guard lock(mutex_);
            response_ = res;
            thread_ = std::this_thread::get_id();
            ++calls_;
            done_.notify_all();
        };
    }
    // Waiting on the call count rather than on the bare signal handles a callback that ran before
    // the wait began, as well as spurious wakeups. If the limit passes without a call, the result
    // is an empty optional, which callers check with ASSERT_TRUE.
    std::optional<HttpResponse> Wait(std::chrono::milliseconds limit = 10s) {
        std::unique_lock lock(mutex_);
        done_.wait_for(lock, limit, [&] { return calls_ > 0; });
        return response_;
    }
    std::thread::id thread() const {
        std::lock_guard lock(mutex_);
        return thread_;
    }
    int calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::optional<HttpResponse> response_;
    std::thread::id thread_;
    int calls_ = 0;
};

HttpRequest Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

// Turning keepAlive off is what the first test sees on the wire as "Connection: close".
HttpRequest Post(const LoopbackBackend& backend, std::string body, int responseTimeoutMs = 5000) {
    HttpRequest r;
    r.method = "POST";
    r.url = backend.url() + "/svc/";
    r.headers = {{"Content-Type", "application/json"}, {"User-Agent", "client_test"}};
    r.body = std::move(body);
    r.responseTimeoutMs = responseTimeoutMs;
    r.keepAlive = false;
    return r;
}

TEST(HttpClient, PostsTheBodyWithItsHeadersAndReportsTheReply) {
    LoopbackBackend backend;
    backend.Push(LoopbackReply::Text("{\"ok\":1}"));
    HttpClient client;
    Result result;
    client.Send(Post(backend, "{\"a\":\"b\"}"), result.Callback());
    const auto res = result.Wait();
    ASSERT_TRUE(res);
    EXPECT_TRUE(res->completed);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "{\"ok\":1}");
    // The callback runs on a thread other than the one that called Send, which is why Result
    // guards its fields with a mutex.
    EXPECT_NE(result.thread(), std::this_thread::get_id());

    const auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/svc/");
    EXPECT_EQ(r.body, "{\"a\":\"b\"}");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    EXPECT_EQ(r.HeaderCount("Content-Type"), 1u);
    EXPECT_EQ(r.Header("User-Agent"), "client_test");
    // The body {"a":"b"} is nine characters long.
    EXPECT_EQ(r.Header("Content-Length"), "9");
    // Without an Expect header the client does not ask the server for a 100 Continue before
    // sending the body.
    EXPECT_EQ(r.HeaderCount("Expect"), 0u);
    EXPECT_EQ(r.Header("Connection"), "close");
}

TEST(HttpClient, ReportsStatusAndBodyOfEveryCompletedReply) {
    struct Case {
        int status;
        const char* body;
    };
    // An error status still counts as completed: the flag says that a whole reply arrived, not
    // that the server was content. An empty body is a valid reply too.
    const Case cases[] = {
        {200, ""}, {201, "created"}, {404, "missing"}, {500, "<html>down</html>"}};
    LoopbackBackend backend;
    HttpClient client;
    for (const Case& c : cases) {
        backend.Push(LoopbackReply::Text(c.body, c.status, "text/html"));
        Result result;
        client.Send(Post(backend, "x"), result.Callback());
        const auto res = result.Wait();
        ASSERT_TRUE(res) << c.status;
        EXPECT_TRUE(res->completed) << c.status;
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(res->body, c.body);
        EXPECT_TRUE(res->error.empty());
    }
}

TEST(HttpClient, FailuresEndWithAnErrorAndNoBody) {
    struct Case {
        const char* name;
        LoopbackReply reply;
        int responseTimeoutMs;
        bool timedOut;
    };
    // The first two replies take 5000 ms against a limit of 300 ms, so they must time out. The
    // closed connection gets a limit of 5000 ms, so its failure has to be told apart from a
    // timeout.
    const Case cases[] = {
        {"hung reply", LoopbackReply::Hang(5000), 300, true},
        {"slow reply", LoopbackReply::Delayed(5000, "{}"), 300, true},
        {"closed connection", LoopbackReply::Close(), 5000, false},
    };
    LoopbackBackend backend;
    HttpClient client;
    for (const Case& c : cases) {
        backend.Push(c.reply);
        Result result;
        // Taken before Send, so the measured time covers the whole transfer and can't come out
        // shorter than the timeout itself.
        const auto start = std::chrono::steady_clock::now();
        client.Send(Post(backend, "x", c.responseTimeoutMs), result.Callback());
        const auto res = result.Wait();
        ASSERT_TRUE(res) << c.name;
        EXPECT_FALSE(res->completed) << c.name;
        EXPECT_EQ(res->timedOut, c.timedOut) << c.name;
        EXPECT_FALSE(res->error.empty()) << c.name;
        EXPECT_TRUE(res->body.empty()) << c.name;
        // Only the lower bound is checked: a timeout must not fire early, while a slow machine may
        // make it late.
        if (c.timedOut) {
            EXPECT_GE(std::chrono::steady_clock::now() - start,
                      std::chrono::milliseconds(c.responseTimeoutMs));
        }
    }
    backend.Stop();
}

TEST(HttpClient, RefusedConnectionFails) {
    HttpClient client;
    Result result;
    HttpRequest r;
    // Nothing listens on this port, so the connection is refused at once and the failure must not
    // be reported as a timeout.
    r.url = "http://127.0.0.1:" + std::to_string(LoopbackBackend::UnusedPort()) + "/";
    client.Send(r, result.Callback());
    const auto res = result.Wait();
    ASSERT_TRUE(res);
    EXPECT_FALSE(res->completed);
    EXPECT_FALSE(res->timedOut);
    EXPECT_FALSE(res->error.empty());
}

TEST(HttpClient, RefusesUrlsThatAreNotHttpBeforeStarting) {
    HttpClient client;
    for (const char* bad :
         {"", "not a url", "ftp://127.0.0.1/x", "file:///etc/passwd", "http://", "gopher://h/"}) {
        Result result;
        // A bad URL is reported by an exception from Send itself, on the calling thread, and the
        // callback is not used as a second channel for the same error.
        EXPECT_THROW(client.Send(Get(bad), result.Callback()), std::invalid_argument) << bad;
        EXPECT_EQ(result.calls(), 0) << bad;
    }
    // Only the check is run on these, so no connection is made. The last one shows that the scheme
    // is matched without regard to case.
    for (const char* good :
         {"http://127.0.0.1:8080/a/", "https://example.invalid/x?y=1", "HTTP://host/"})
        EXPECT_NO_THROW(HttpClient::ValidateUrl(good)) << good;
}

TEST(HttpClient, MainThreadModeDeliversOnlyWhenTheQueueIsDrained) {
    LoopbackBackend backend;
    backend.Push(LoopbackReply::Text("pong"));
    engine::World world;
    HttpClient& client = world.Service<HttpClient>();
    std::optional<HttpResponse> got;
    std::thread::id thread;
    // The lambda writes plain locals without a lock. That works because it runs inside Drain, on
    // this same thread.
    client.SendToMainThread(Post(backend, "ping"), [&](const HttpResponse& res) {
        got = res;
        thread = std::this_thread::get_id();
    });
    ASSERT_TRUE(backend.WaitForAnswered(1, 10s));
    // The backend having answered does not mean that the client has queued the callback yet, so
    // this polls for up to about a second. Without it, the check that nothing was delivered could
    // pass merely because the reply was still on its way.
    for (int i = 0; i < 1000 && world.mainThread()->Pending() == 0; ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(got);
    world.mainThread()->Drain();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->body, "pong");
    EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST(HttpClient, CancelAndShutdownEndTransfersAsCancelled) {
    LoopbackBackend backend;
    backend.SetDefault(LoopbackReply::Hang(5000));
    // Both results are declared outside the inner scope because the client's destructor still
    // calls back into shutDown.
    Result cancelled;
    Result shutDown;
    {
        HttpClient client;
        const auto id = client.Send(Post(backend, "a"), cancelled.Callback());
        client.Send(Post(backend, "b"), shutDown.Callback());
        ASSERT_TRUE(backend.WaitForAnswered(0, 1s));
        // Both requests must have reached the backend before the cancel, so that it hits a
        // transfer already waiting for its reply.
        for (int i = 0; i < 2000 && backend.RequestCount() < 2; ++i)
            std::this_thread::sleep_for(1ms);
        client.Cancel(id);
        const auto res = cancelled.Wait();
        ASSERT_TRUE(res);
        EXPECT_TRUE(res->cancelled);
        // Cancelling one transfer leaves the other running.
        EXPECT_EQ(client.InFlight(), 1u);
    }
    // Read without waiting: the destructor must have delivered the callback before it returned,
    // exactly once.
    ASSERT_EQ(shutDown.calls(), 1);
    EXPECT_TRUE(shutDown.Wait()->cancelled);
    backend.Stop();
}

TEST(HttpClient, BlockingPerformAnswersAndTimesOut) {
    LoopbackBackend backend;
    // Replies are handed out in the order they were pushed, so the first call gets the text and
    // the second one hangs until its 200 ms limit.
    backend.Push(LoopbackReply::Text("sync"));
    backend.Push(LoopbackReply::Hang(5000));
    const HttpResponse ok = HttpClient::Perform(Post(backend, "x"));
    EXPECT_TRUE(ok.completed);
    EXPECT_EQ(ok.body, "sync");
    HttpRequest slow = Post(backend, "x", 200);
    slow.connectTimeoutMs = 200;
    const HttpResponse late = HttpClient::Perform(slow);
    EXPECT_FALSE(late.completed);
    EXPECT_TRUE(late.timedOut);
    EXPECT_THROW(HttpClient::Perform(Get("ftp://127.0.0.1/")), std::invalid_argument);
    backend.Stop();
}

}  // namespace
