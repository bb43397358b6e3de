/*
 * Runs ZQHttpClientManager against a loopback server and follows a request from its fields to the
 * wire and its reply back to one of two callbacks. Answers arrive while frames run, so a test
 * queues a reply, sends, and pumps the world until something has come in. Failures are of two
 * kinds: a reply with a bad status or content raises onResponseError, while an exchange that
 * brings no reply raises onRequestError. The bearer token is shared state, held by the manager and
 * the credential store.
 */
#include "online/rest/ZQHttpClientManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RestFixture.h"
#include "online/rest/PushDataRequest.h"
#include "online/rest/UserInitialize.h"

using engine::LogLevel;
using engine::LoopbackReply;
using namespace ZQFramework::HttpClient;

namespace {

// A GET request with fields of each kind.
class EchoRequest : public ZQHttpRequestBase {
  public:
    EchoRequest() : ZQHttpRequestBase("echo", ZQHttpMethod::GET) {}
    std::string TypeName() const override { return "EchoRequest"; }

  protected:
    // b holds characters that would break a query if sent raw, c is null and has to be left out,
    // and d and f show how containers are turned into text.
    void WriteFields(Json& out) const override {
        out["a"] = 1;
        out["b"] = "x&y=z #/";
        out["c"] = nullptr;
        out["d"] = Json::array({1, 2});
        out["e"] = "";
        out["f"] = Json::object();
    }
};

class ZQHttpClientManagerTest : public RestFixture {
  protected:
    // The manager is made on first use, by which time the fixture's constructor has pointed the
    // settings at the loopback server.
    ZQHttpClientManager& Manager() { return *ZQHttpClientManager::Instance(); }

    // Sends a push and waits for its one answer.
    struct Outcome {
        // The first two count the callbacks passed to SendRequest, while the error lists below are
        // filled from the manager's events.
        int responses = 0;
        int errors = 0;
        bool success = false;
        std::vector<std::pair<StatusCode, std::string>> responseErrors;
        int requestErrors = 0;
    };
    Outcome Push(float timeOut = 0, bool ignoreRequestError = false) {
        Outcome o;
        auto& m = Manager();
        // The handlers refer to the local o, while the manager outlives this call. Both events are
        // therefore cleared before returning, or a later failure would write into a dead object.
        m.onResponseError.Add(m, [&](StatusCode c, std::string t) {
            o.responseErrors.emplace_back(c, std::move(t));
        });
        m.onRequestError.Add(m, [&] { ++o.requestErrors; });
        PushDataRequest req("u1", 10, 2, 5, {{"UserItem_Coin", {"UserItem_Coin", 3}}}, 4, 1);
        req.ignoreRequestError = ignoreRequestError;
        m.SendRequest<PushDataResponse>(
            req,
            [&](const PushDataResponse& r) {
                ++o.responses;
                o.success = r.success;
            },
            [&] { ++o.errors; }, true, timeOut);
        // Either callback ends the wait, so a failing request does not use up the whole time
        // limit.
        EXPECT_TRUE(PumpUntil([&] { return o.responses + o.errors > 0; }));
        tw.Step(3);  // a second answer would show up here
        m.onResponseError.Clear();
        m.onRequestError.Clear();
        return o;
    }
};

TEST_F(ZQHttpClientManagerTest, SuccessSendsTheBodyAndTheTokenOnlyInItsHeader) {
    // The token is saved before the send, since the request takes it along in its Authorization
    // header.
    Manager().SaveToken("secret-token-1");
    backend.Push(LoopbackReply::Text(R"({"error":"","data":{"success":true}})"));
    const Outcome o = Push();
    EXPECT_EQ(o.responses, 1);
    EXPECT_EQ(o.errors, 0);
    EXPECT_TRUE(o.success);

    const auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/user/push");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer secret-token-1");
    // Both sides are parsed, so spacing and member order do not matter, but an extra member such
    // as the token would fail.
    EXPECT_EQ(nlohmann::json::parse(requests[0].body),
              nlohmann::json::parse(R"({"uid":"u1","coin":10,"gem":2,"stamina":5,
                  "inventory":{"UserItem_Coin":{"m_Id":"UserItem_Coin","m_Count":3}},
                  "level":4,"version":1,"HttpMethod":2,"Path":"user/push","JsonData":"",
                  "customAccessToken":false,"ignoreRequestError":false,"lastLogin":0.0})"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "Request::" + backend.url() + "/:"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info,
                                  "Resp Time for ZQFramework.HttpClient.PushDataRequest: "));
    // The URL and the timing are logged, but the token must not appear in the log.
    EXPECT_FALSE(tw.log().Contains("secret-token-1"));
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, ""), 0);
}

TEST_F(ZQHttpClientManagerTest, InitialiseReadsTheWholePayload) {
    backend.Push(LoopbackReply::Text(
        R"({"error":"","notices":{},"props":{},"eventDatas":{},"data":{"success":true,"coin":10,
            "gem":0,"stamina":5,"inventory":{"UserItem_Coin":{"m_Id":"UserItem_Coin","m_Count":3}},
            "level":1,"version":1}})"));
    // No error callback is passed below, so a failed request shows up as PumpUntil reaching its
    // limit with this still empty.
    std::optional<UserInitializeResponse> got;
    UserInitialize req("u1");
    Manager().SendRequest<UserInitializeResponse>(
        req, [&](const UserInitializeResponse& r) { got.emplace(r); });
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->coin, 10);
    EXPECT_EQ(got->stamina, 5);
    EXPECT_EQ(got->inventory.at("UserItem_Coin").m_Count, 3);
    EXPECT_EQ(backend.Requests()[0].path, "/user/init");
    EXPECT_EQ(backend.Requests()[0].Header("Authorization"), "");  // no token yet
}

TEST_F(ZQHttpClientManagerTest, UnauthorisedReplyClearsTheStoredToken) {
    Manager().SaveToken("old-token");
    backend.Push(LoopbackReply::Text(R"({"error":"bad token"})", 401));
    // One 401 has three effects: the error callback runs, the event carries the text from the
    // error member, and the token is gone from both the manager and the stored file.
    const Outcome o = Push();
    EXPECT_EQ(o.errors, 1);
    ASSERT_EQ(o.responseErrors.size(), 1u);
    EXPECT_EQ(o.responseErrors[0],
              std::make_pair(StatusCode::HTTP_INVALID_TOKEN, std::string("bad token")));
    EXPECT_EQ(Manager().Token(), "");
    engine::CredentialStore::Reset();  // what the file holds now
    EXPECT_EQ(engine::CredentialStore::Get(ZQHttpClientManager::kTokenKey), "");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Response error:HTTP_INVALID_TOKEN bad token"));
}

TEST_F(ZQHttpClientManagerTest, EveryFailedReplyCallsErrOnceAndReportsItsError) {
    struct Case {
        const char* label;
        int status;
        const char* body;
        StatusCode code;
        std::string text;  // prefix of the reported error text
        // Looked for inside the log lines, so odd spellings such as Wrogn have to match the logged
        // text letter for letter.
        const char* logged;
    };
    // A status other than 200 decides the code, whatever the body holds; 404 has no name and is
    // logged as a number. With 200, an empty body, a filled error member or data that is missing
    // or null count as HTTP_INTERNAL_ERROR. Text that is not JSON and a payload of the wrong type
    // give FATAL.
    const Case cases[] = {
        {"500 with a JSON error", 500, R"({"error":"down"})", StatusCode::HTTP_INTERNAL_ERROR,
         "down", "Response error:HTTP_INTERNAL_ERROR down"},
        {"500 with a page", 500, "<html>oops</html>", StatusCode::HTTP_INTERNAL_ERROR,
         "<html>oops</html>", "Wrogn error format "},
        {"503 with an empty body", 503, "", StatusCode::HTTP_SERVICE_UNAVAIBLE, "",
         "Response error:HTTP_SERVICE_UNAVAIBLE "},
        {"404, a status without a name", 404, R"({"error":"no route"})",
         static_cast<StatusCode>(404), "no route", "Response error:404 no route"},
        {"200 with an empty body", 200, "", StatusCode::HTTP_INTERNAL_ERROR, "Empty Response",
         "Response error:HTTP_INTERNAL_ERROR Empty Response"},
        {"200 with an error", 200, R"({"error":"x"})", StatusCode::HTTP_INTERNAL_ERROR, "x",
         "Response error:HTTP_INTERNAL_ERROR x"},
        {"200 without data", 200, R"({"error":""})", StatusCode::HTTP_INTERNAL_ERROR, "Empty Data",
         "Response error:HTTP_INTERNAL_ERROR Empty Data"},
        {"200 with data that is not an object", 200, R"({"error":"","data":null})",
         StatusCode::HTTP_INTERNAL_ERROR, "Empty Data", "Empty Data"},
        {"200 that is not JSON", 200, "hello", StatusCode::FATAL, "[json.exception",
         "Error at PushDataResponse:"},
        {"200 with a payload of the wrong shape", 200, R"({"error":"","data":{"success":"yes"}})",
         StatusCode::FATAL, "", "Response error:FATAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, a line from an earlier case could satisfy the check for the current one.
        tw.log().Clear();
        backend.Push(LoopbackReply::Text(c.body, c.status));
        const Outcome o = Push();
        EXPECT_EQ(o.responses, 0);
        EXPECT_EQ(o.errors, 1);
        // A reply did arrive, so the event for failed requests must stay silent.
        EXPECT_EQ(o.requestErrors, 0);
        ASSERT_EQ(o.responseErrors.size(), 1u);
        EXPECT_EQ(o.responseErrors[0].first, c.code);
        // Compares the start alone, which leaves the JSON library's further wording open. An empty
        // prefix matches any text, as in the wrong-shape case.
        EXPECT_EQ(o.responseErrors[0].second.rfind(c.text, 0), 0u) << o.responseErrors[0].second;
        EXPECT_TRUE(tw.log().Contains(c.logged));
    }
}

TEST_F(ZQHttpClientManagerTest, TimeOutIsARequestErrorUnlessIgnored) {
    for (const bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        tw.log().Clear();
        // The reply comes after 3 seconds against a limit of 0.3. Its body is a valid success, so
        // waiting for it would show up as a response.
        backend.Push(LoopbackReply::Delayed(3000, R"({"error":"","data":{"success":true}})"));
        const Outcome o = Push(0.3f, ignore);
        EXPECT_EQ(o.responses, 0);
        EXPECT_EQ(o.errors, 1);
        // The flag silences the event alone; the error callback and the log line come in both
        // rounds.
        EXPECT_EQ(o.requestErrors, ignore ? 0 : 1);
        EXPECT_TRUE(o.responseErrors.empty());
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Request error:TimedOut"));
    }
}

TEST_F(ZQHttpClientManagerTest, RefusedConnectionIsARequestError) {
    // No server listens on this port, so the connection is refused at once and is logged as Error,
    // not as TimedOut.
    Manager().SetServerUrl(
        "http://127.0.0.1:" + std::to_string(engine::LoopbackBackend::UnusedPort()) + "/");
    const Outcome o = Push();
    EXPECT_EQ(o.errors, 1);
    EXPECT_EQ(o.requestErrors, 1);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Request error:Error"));
}

TEST_F(ZQHttpClientManagerTest, GetSendsEscapedQueryAndNoBody) {
    Manager().SaveToken("tok-in-header");
    backend.Push(LoopbackReply::Text(R"({"error":"","data":{"success":true}})"));
    // Values are percent-escaped: in b the & becomes %26 and the space %20. Containers go out as
    // their escaped JSON text, so [1,2] is sent as %5B1%2C2%5D.
    EchoRequest req;
    int answered = 0;
    Manager().SendRequest<PushDataResponse>(req, [&](const PushDataResponse&) { ++answered; });
    ASSERT_TRUE(PumpUntil([&] { return answered == 1; }));
    const auto r = backend.Requests().at(0);
    EXPECT_EQ(r.method, "GET");
    // Every public member but the token, the base's after the request's own; the empty
    // JsonData is a value like any other, the null member "c" is left out.
    EXPECT_EQ(r.target,
              "/echo?&a=1&b=x%26y%3Dz%20%23%2F&d=%5B1%2C2%5D&e=&f=%7B%7D&HttpMethod=0"
              "&Path=echo%3F&JsonData=&customAccessToken=false&ignoreRequestError=false"
              "&lastLogin=0.0");
    EXPECT_EQ(r.body, "");
    EXPECT_EQ(r.Header("Authorization"), "Bearer tok-in-header");
    // Comparing the whole list shows that the null field c caused the one error line of this
    // request.
    EXPECT_EQ(tw.log().Messages(LogLevel::Error),
              std::vector<std::string>{"??? Field Null -> Need check:c"});
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "??? Field Null -> Need check:c"));
    EXPECT_FALSE(tw.log().Contains("tok-in-header"));
}

TEST_F(ZQHttpClientManagerTest, OneManagerMadeOnDemandAndKeptAcrossScenes) {
    const auto a = ZQHttpClientManager::Instance();
    const auto b = ZQHttpClientManager::Instance();
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->gameObject().name(), "ZQHttpClientManager");
    EXPECT_TRUE(tw.world().IsKeptAcrossScenes(a->gameObject()));
    // The address is built from the host and port in the settings, with a slash at the end.
    EXPECT_EQ(a->ServerUrl(), backend.url() + "/");
}

}  // namespace
