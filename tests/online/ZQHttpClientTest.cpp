/*
 * Runs the HTTP client against a loopback backend and checks the result codes and documents it
 * hands back, the requests it sends and the log lines it writes. Client() puts a client component
 * into the test world and points it at the backend's port, and Answers records what reaches the
 * callback. A test pushes the backend's reply first, sends the request, then steps the world with
 * PumpUntil until the answer is recorded. Reachability is a process-wide override, so the fixture
 * sets it on construction and clears it on destruction.
 */
#include "online/rest/ZQHttpClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RestFixture.h"
#include "engine/services/Reachability.h"
#include "online/rest/ZQResultCode.h"

using engine::LogLevel;
using engine::LoopbackReply;
using engine::NetworkReachability;
using ZQFramework::HttpClient::ZQResultCode;

namespace {

class ZQHttpClientTest : public RestFixture {
  protected:
    ZQHttpClientTest() {
        // The override makes the client see a local network whatever the state of the machine that
        // runs the tests.
        engine::Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    ~ZQHttpClientTest() override { engine::Reachability::SetOverride(std::nullopt); }

    // The component belongs to its game object in the world, so the reference is good only until
    // that object is destroyed.
    ZQHttpClient& Client() {
        auto& c = tw.world().CreateGameObject("Http").AddComponent<ZQHttpClient>();
        c.productionServer = {"127.0.0.1", std::to_string(backend.port())};
        return c;
    }

    // Both vectors grow by one entry per callback, so documents[i] belongs to codes[i].
    struct Answers {
        std::vector<int> codes;
        std::vector<std::optional<nlohmann::json>> documents;
        ZQHttpClient::ResponseCallback Callback() {
            // The lambda keeps a pointer to this object, which must stay alive and in place while
            // an answer can still arrive.
            return [this](int code, const nlohmann::json* doc) {
                codes.push_back(code);
                // The document is copied so that a test can look at it after the callback has
                // returned; a null pointer is stored as an empty optional.
                documents.push_back(doc ? std::optional(*doc) : std::nullopt);
            };
        }
    };
};

TEST_F(ZQHttpClientTest, OfflineAnswersNotConnectWithinTheCall) {
    auto& c = Client();
    // This must follow Client() only in so far as the request is concerned: it replaces the
    // fixture's local network before anything is sent.
    engine::Reachability::SetOverride(NetworkReachability::NotReachable);
    Answers a;
    c.Request("client/update", a.Callback());
    c.RequestPOST("client/update", {{"k", 1}}, a.Callback());
    // No frame is stepped between the requests and this check, so both answers must have come from
    // inside the calls.
    EXPECT_EQ(a.codes, (std::vector<int>{ZQResultCode::NOT_CONNECT, ZQResultCode::NOT_CONNECT}));
    EXPECT_FALSE(a.documents[0]);
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(ZQHttpClientTest, NoRegisteredClientMeansNoRequestAndNoAnswer) {
    Answers a;
    // The endpoint is static and no client component has been created, so there is nothing to send
    // the request through.
    ZQHttpClient::PeakDailyGift(a.Callback());
    tw.Step(3);
    EXPECT_TRUE(a.codes.empty());
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(ZQHttpClientTest, ProfileEndpointsCarryTheDeviceId) {
    // Called for its effect: the static endpoints below work through the client registered here.
    Client();
    EXPECT_FALSE(ZQHttpClient::uniqueDeviceID.empty());
    EXPECT_TRUE(
        tw.log().Contains(LogLevel::Info, "Unique Device ID: " + ZQHttpClient::uniqueDeviceID));
    const std::string id = ZQHttpClient::uniqueDeviceID;
    const std::pair<void (*)(ZQHttpClient::ResponseCallback), std::string> calls[] = {
        {&ZQHttpClient::PeakHourlyGold, "/naprofile/" + id + "/hourlygold/peak"},
        {&ZQHttpClient::CollectHourlyGold, "/naprofile/" + id + "/hourlygold/do"},
        {&ZQHttpClient::PeakDailyGift, "/naprofile/" + id + "/dailygift/peak"},
        {&ZQHttpClient::CollectDailyGift, "/naprofile/" + id + "/dailygift/do"},
        {&ZQHttpClient::GetClientUpdate, "/client/update"},
    };
    Answers a;
    for (const auto& [call, path] : calls)
        call(a.Callback());
    ASSERT_TRUE(PumpUntil([&] { return a.codes.size() == std::size(calls); }));
    std::vector<std::string> paths;
    for (const auto& r : backend.Requests()) {
        EXPECT_EQ(r.method, "GET");
        paths.push_back(r.path);
    }
    // Paths are searched for rather than compared by position, so the order in which the requests
    // reach the backend does not matter.
    for (const auto& [call, path] : calls)
        EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << path;
}

TEST_F(ZQHttpClientTest, EveryReplyIsAnsweredExactlyOnce) {
    struct Case {
        const char* label;
        LoopbackReply reply;
        int code;
        bool document;
    };
    // A numeric code passes through, as 102 does, while a missing or non-integer code counts as OK
    // with the document kept. A failed transfer, status 500 or unparsable body gives HTTP_ERROR
    // without a document, even when the 500 body holds a code of its own.
    const Case cases[] = {
        {"code 0", LoopbackReply::Text(R"({"code":0,"gold":5})"), ZQResultCode::OK, true},
        {"daily limit", LoopbackReply::Text(R"({"code":102})"), ZQResultCode::REACH_DAILY_LIMIT,
         true},
        {"no code member", LoopbackReply::Text(R"({"gold":5})"), ZQResultCode::OK, true},
        {"a code that is no integer", LoopbackReply::Text(R"({"code":"7"})"), ZQResultCode::OK,
         true},
        {"not JSON", LoopbackReply::Text("<html>hi</html>", 200, "text/html"),
         ZQResultCode::HTTP_ERROR, false},
        {"server error", LoopbackReply::Text(R"({"code":1})", 500), ZQResultCode::HTTP_ERROR,
         false},
        {"connection closed", LoopbackReply::Close(), ZQResultCode::HTTP_ERROR, false},
    };
    auto& c = Client();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        backend.Push(k.reply);
        Answers a;
        c.Request("client/update", a.Callback());
        ASSERT_TRUE(PumpUntil([&] { return !a.codes.empty(); }));
        // Three more frames give a second answer the chance to show up before the count is
        // checked.
        tw.Step(3);
        ASSERT_EQ(a.codes.size(), 1u);
        EXPECT_EQ(a.codes[0], k.code);
        EXPECT_EQ(a.documents[0].has_value(), k.document);
    }
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Request Error. Url: client/update, Error: "));
    EXPECT_TRUE(tw.log().Contains(
        LogLevel::Info, "Request response. Url: client/update, Response: {\"code\":102}"));
}

TEST_F(ZQHttpClientTest, PostSendsEscapedFormFieldsInOrder) {
    auto& c = Client();
    backend.Push(LoopbackReply::Text(R"({"code":0})"));
    Answers a;
    c.RequestPOST("naprofile/x/gift", {{"name", "A&B =C"}, {"count", 3}}, a.Callback());
    ASSERT_TRUE(PumpUntil([&] { return !a.codes.empty(); }));
    const auto r = backend.Requests().at(0);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
    // The "&", space and "=" inside the value become %26, %20 and %3D, so the bare "&" can only
    // separate fields; the number 3 is written as plain text.
    EXPECT_EQ(r.body, "name=A%26B%20%3DC&count=3");
}

TEST_F(ZQHttpClientTest, DestroyedClientNeverAnswers) {
    auto& c = Client();
    // The 300 ms delay keeps the reply outstanding while the client is destroyed.
    backend.Push(LoopbackReply::Delayed(300, R"({"code":0})"));
    Answers a;
    c.Request("client/update", a.Callback());
    tw.world().DestroyImmediate(c.gameObject());
    EXPECT_FALSE(ZQHttpClient::instance);
    // Waiting for the backend to finish its reply shows that the answer was dropped, not merely
    // late.
    ASSERT_TRUE(backend.WaitForAnswered(1, std::chrono::seconds(5)));
    tw.Step(5);
    EXPECT_TRUE(a.codes.empty());
}

}  // namespace
