/*
 * Runs web requests against a loopback server and checks the result a caller sees by polling. A
 * request is created, sent into the world and then driven by stepping that world until it is done.
 * Covered are a success, an error status, a dropped connection, a form post and a scheme that is
 * refused.
 */
#include "engine/services/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/testing/LoopbackBackend.h"
#include "engine/testing/TestWorld.h"

namespace engine {
namespace {

// Steps the world until the request is done or ten seconds have passed, so a stuck request fails
// the test instead of hanging it. The short sleep keeps the loop from spinning.
bool WaitDone(TestWorld& tw, const WebRequest& r) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!r.isDone() && std::chrono::steady_clock::now() < end) {
        tw.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return r.isDone();
}

TEST(WebRequestTest, PolledResultsOfEachOutcome) {
    LoopbackBackend backend;
    TestWorld tw;
    struct Case {
        const char* label;
        LoopbackReply reply;
        bool error;
        const char* text;
        int code;
    };
    // A 404 counts as an error but keeps its body and code. A closed connection has no response,
    // so its code is 0.
    const Case cases[] = {
        {"ok", LoopbackReply::Text("hello", 200, "text/plain"), false, "hello", 200},
        {"not found", LoopbackReply::Text("gone", 404, "text/plain"), true, "gone", 404},
        {"closed", LoopbackReply::Close(), true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Queued before the request is sent, so the server has its answer ready.
        backend.Push(c.reply);
        auto r = WebRequest::Get(backend.url() + "/a?b=1");
        EXPECT_FALSE(r->isDone());
        r->SendWebRequest(tw.world());
        ASSERT_TRUE(WaitDone(tw, *r));
        EXPECT_EQ(r->isError(), c.error);
        EXPECT_EQ(r->text(), c.text);
        EXPECT_EQ(r->responseCode(), c.code);
        EXPECT_EQ(r->error().empty(), !c.error);
    }
}

TEST(WebRequestTest, FormPostAndARefusedSchemeFailingAtOnce) {
    LoopbackBackend backend;
    TestWorld tw;
    WebForm form;
    form.AddField("a b", "c&d");
    auto post = WebRequest::Post(backend.url() + "/f", form);
    post->SendWebRequest(tw.world());
    ASSERT_TRUE(WaitDone(tw, *post));
    EXPECT_EQ(backend.Requests().at(0).body, "a%20b=c%26d");
    EXPECT_EQ(backend.Requests().at(0).Header("Content-Type"), "application/x-www-form-urlencoded");

    auto bad = WebRequest::Get("file:///etc/passwd");
    bad->SendWebRequest(tw.world());
    // Checked without a step in between: the refusal is complete when SendWebRequest returns.
    EXPECT_TRUE(bad->isDone());
    EXPECT_TRUE(bad->isError());
}

}  // namespace
}  // namespace engine
