/*
 * Runs the client's message path against a loopback HTTP server: a request is wrapped in an
 * envelope, encrypted if asked, queued, posted, decoded and handed to its callback on the main
 * thread. Boot() comes before sending, because both the settings component and the queue processor
 * must be registered, and the processor registers in its first step. Posting and delivery need
 * frames, so tests wait with StepUntil() and read a Delivery. The queue, credential store and
 * environment variables are process-wide, so the fixture cleans them up. The last tests call the
 * decoder and the address builder directly, without a server.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Files.h"
#include "engine/testing/LoopbackBackend.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "online/messages/DailyRewardMessages.h"
#include "online/messages/LeaderboardMessages.h"
#include "online/messages/LoginMessages.h"
#include "online/messages/MessageManager.h"
#include "online/messages/MessageProcess.h"
#include "online/messages/NetworkConfigComp.h"
#include "online/messages/UserInfoMessages.h"

namespace {

using engine::LogLevel;
using engine::LoopbackBackend;
using engine::LoopbackReply;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Test values only; the real key and IV are deployment settings.
const std::string kKey = "0123456789abcdef";
const std::string kIv = "fedcba9876543210";
// Name of the environment variable that gives the LOCAL environment its server address; Boot()
// points it at the loopback server.
const std::string kLocalSetting = engine::CredentialStore::EnvironmentName("Backend.Server.LOCAL");
// Default answer of the server. Its haveReward of 1 lets a test tell a decoded reply from an
// untouched record.
const std::string kRewardReply = R"({"error":0,"data":{"haveReward":1}})";

// What a callback saw and when. The response may be null after a failure, so it cannot show
// whether the callback ran; a nonzero frame does.
struct Delivery {
    std::shared_ptr<CheckDailyRewardResponse> response;
    std::thread::id thread;
    long long frame = 0;
    Clock::time_point at;
};

class MessageLayer : public ::testing::Test {
  protected:
    void SetUp() override {
        backend.SetDefault(LoopbackReply::Text(kRewardReply));
        // Fixes the device identifier so that request bodies can be compared as text; it comes
        // back as "userid":"0123abcd" in the expected envelopes.
        BaseRequest::SetDeviceIdentifier("0123abcd");
        MessageProcess::ClearAllMessage();
        // Resets the store before the world exists, so components read their settings afresh and
        // not from an earlier test.
        engine::CredentialStore::Reset();
        test = std::make_unique<engine::TestWorld>();
    }

    void TearDown() override {
        MessageProcess::ClearAllMessage();
        test.reset();
        engine::CredentialStore::Reset();
        // The variable belongs to the process and would outlive this test.
        // MissingKeyIsReportedAndRefusesToEncrypt, for one, counts on LOCAL falling back to its
        // default address.
        unsetenv(kLocalSetting.c_str());
    }

    // The boot objects: settings (fields set before it wakes) and the processor.
    NetworkConfigComp& Boot(bool encrypt, const std::string& address, bool withProcessor = true) {
        setenv(kLocalSetting.c_str(), address.c_str(), 1);
        auto& go = world().CreateGameObject("Backend");
        // An active object would wake the component inside AddComponent(), before the environment,
        // key and IV are assigned. Keeping it inactive until SetActive(true) lets it wake with
        // these fields in place.
        go.SetActive(false);
        auto& config = go.AddComponent<NetworkConfigComp>();
        config.Environment = NetworkConfigComp::EnvironmentType::LOCAL;
        config.UseEncryptMessage = encrypt;
        config.EncryptKey = kKey;
        config.EncryptIV = kIv;
        if (withProcessor) go.AddComponent<MessageProcess>();
        go.SetActive(true);
        test->Step();  // the processor registers when it starts
        return config;
    }
    NetworkConfigComp& Boot(bool encrypt = false) { return Boot(encrypt, backend.address()); }

    // Sends a daily-reward check; the delivery lands in `out`.
    void Send(Delivery& out, int timeout = 5000,
              const Framework::Network::RequestParams* request = nullptr) {
        // This local request is gone once Send() returns, while the message still waits in the
        // queue, so nothing may refer to it afterwards.
        const CheckDailyRewardRequest check(0, "");
        MessageManager::SendMessageAsync<CheckDailyRewardResponse>(
            request ? *request : check, timeout,
            [&out](std::shared_ptr<CheckDailyRewardResponse> r) {
                // `out` is captured by reference, so the caller's Delivery must still exist when
                // the callback runs.
                out.response = std::move(r);
                out.thread = std::this_thread::get_id();
                out.frame = engine::Time::frameCount();
                out.at = Clock::now();
            });
    }

    // Steps frames until the condition holds; bounded by wall time.
    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
        const auto end = Clock::now() + limit;
        // The condition is tested before the time limit, so one that already holds returns true
        // without stepping a frame. The short sleep leaves time for the network work between
        // frames, and the limit turns a lost reply into a failed assertion instead of a hang.
        while (!done()) {
            if (Clock::now() > end) return false;
            test->Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Relies on the frame count being above zero when a callback runs, which holds because Boot()
    // has already stepped the world.
    static bool Delivered(const Delivery& d) { return d.frame != 0; }

    // Declared ahead of `test` and therefore destroyed after it, so the server and the log capture
    // are still there while the world shuts down.
    LoopbackBackend backend;
    engine::LogCapture log;
    engine::World& world() { return test->world(); }

    std::unique_ptr<engine::TestWorld> test;
};

TEST_F(MessageLayer, PlainEnvelopeIsByteExact) {
    const NetworkConfigComp& config = Boot(false);
    EXPECT_EQ(config.ServerUrl(), "http://" + backend.address() + "/tavimor/TavimorGame/");
    Delivery d;
    Send(d);
    ASSERT_TRUE(StepUntil([&] { return Delivered(d); }));
    ASSERT_TRUE(d.response);
    EXPECT_EQ(d.response->haveReward, 1);
    EXPECT_EQ(d.thread, std::this_thread::get_id());

    const auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.path, "/tavimor/TavimorGame/");
    // Compared as exact text, so the order of the members counts too. The parameters are the
    // request's type name followed by its body, and the 0 and empty id come from the default
    // request in Send().
    EXPECT_EQ(
        r.body,
        R"({"serviceName":"TavimorGame","methodName":"execute","parameters":["CheckDailyRewardRequest",)"
        R"({"sns_type":0,"sns_id":"","userid":"0123abcd"}]})");
    EXPECT_EQ(r.Header("Content-Type"), "application/json");
    EXPECT_EQ(r.Header("User-Agent"), "client_0.0.1");
    EXPECT_EQ(r.Header("Content-Length"), std::to_string(r.body.size()));
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "SendMessageAsync:CheckDailyRewardRequest,{\"sns_type\":0"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "RequestAsync:{\"serviceName\""));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Response:" + kRewardReply));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Response call back CheckDailyRewardResponse"));
    // Routine traffic, payloads included, stays out of the warnings.
    EXPECT_EQ(log.Count(LogLevel::Warning, ""), 0);
}

TEST_F(MessageLayer, EncryptedEnvelopeDecryptsWithTheKey) {
    Boot(true);
    Delivery check;
    Send(check);
    // The maps travel as JSON text inside a string member: stage 1 with 120 becomes "{\"1\":120}",
    // which is why the expected body below has escaped quotes. The empty achievement map becomes
    // "{}".
    StageMap stages;
    stages[1] = StageInfo(1, 120);
    InventoryMap items;
    items["UserItem_Coin"] = InventoryInfo("UserItem_Coin", 3);
    const UpdateUserInfoRequest upload(50, {}, stages, 0, items, "d");
    Delivery uploaded;
    Send(uploaded, 5000, &upload);
    ASSERT_TRUE(StepUntil([&] { return Delivered(uploaded); }));

    const auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Reference cipher texts from the openssl command line tool.
    EXPECT_EQ(
        requests[0].body,
        R"({"serviceName":"TavimorGame","methodName":"execute_encrypt","parameters":)"
        R"(["Mp5JaZMGW9md+YuL/YXr6hu5Ez5G9PYR9FHFTqwC/qE=","zKXlwoiwt6JurX0LCfRXhdwQ9X6+6oXr83TPn0l9XqfHOCjdlYE8cGMQn+e+IB1P"]})");
    const auto sent = nlohmann::ordered_json::parse(requests[1].body);
    EXPECT_EQ(sent["methodName"], "execute_encrypt");
    // The type name and the body are encrypted separately under the same key and IV, while the
    // service and method names stay readable. Decrypting both gives the same two parameters as a
    // plain envelope.
    const auto p = sent["parameters"];
    EXPECT_EQ(LoopbackBackend::DecryptAesCbcBase64(p[0].get<std::string>(), kKey, kIv),
              "UpdateUserInfoRequest");
    EXPECT_EQ(
        LoopbackBackend::DecryptAesCbcBase64(p[1].get<std::string>(), kKey, kIv),
        R"({"sns_type":0,"access_token":"","gold":50,"stage":"{\"1\":120}","stage_number":0,"achievement":"{}",)"
        R"("inventory":"{\"UserItem_Coin\":3}","last_time":null,"daily_reward":"d","userid":"0123abcd"})");
    for (const auto& e : log.Entries())
        EXPECT_EQ(e.message.find(kKey), std::string::npos) << e.message;
}

TEST_F(MessageLayer, OneMessageInFlightInQueueOrder) {
    Boot();
    // The 50 ms delay keeps a reply outstanding over several frames, long enough for a second
    // message posted too early to show up.
    backend.SetDefault(LoopbackReply::Delayed(50, kRewardReply));
    Delivery first;
    Delivery second;
    Delivery third;
    Send(first);
    Send(second);
    // Sending just queues: both messages wait here and the server has seen nothing until a frame
    // is stepped.
    EXPECT_EQ(MessageProcess::queueMessageUnit.size(), 2u);
    EXPECT_EQ(backend.RequestCount(), 0u);
    ASSERT_TRUE(StepUntil([&] { return Delivered(first); }));
    // The callback runs on the main thread; the second message was not posted yet.
    EXPECT_EQ(backend.RequestCount(), 1u);
    // After the first delivery the second message is still queued and none is in flight; it goes
    // out in a later frame.
    ASSERT_EQ(MessageProcess::queueMessageUnit.size(), 1u);
    EXPECT_FALSE(MessageProcess::waitToResponseUnit);
    ASSERT_TRUE(StepUntil([&] { return Delivered(second); }));
    EXPECT_LT(first.frame, second.frame);

    // A callback that sends again queues behind what is waiting.
    Delivery a;
    Delivery b;
    // `b` is queued before `a` is delivered, and the callback of `a` then adds `third`, so the
    // expected order is a, b, third.
    MessageManager::SendMessageAsync<CheckDailyRewardResponse>(
        CheckDailyRewardRequest(1, "a"), 5000, [&](std::shared_ptr<CheckDailyRewardResponse> r) {
            a.response = std::move(r);
            a.frame = engine::Time::frameCount();
            a.at = Clock::now();
            Send(third, 5000, nullptr);
        });
    Send(b);
    ASSERT_TRUE(StepUntil([&] { return Delivered(third); }));
    EXPECT_LT(a.frame, b.frame);
    EXPECT_LT(b.frame, third.frame);

    const auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 5u);
    // The five requests are first, second, a, b and third, at indexes 0 to 4. Index 1 must arrive
    // after the first callback ran and index 3 after the callback of `a`.
    EXPECT_GT(requests[1].arrivedAt, first.at);
    EXPECT_NE(requests[2].body.find(R"("sns_id":"a")"), std::string::npos);
    EXPECT_GT(requests[3].arrivedAt, a.at);
    // A request may not arrive before the previous one was answered, which rules out two in flight
    // at once.
    for (std::size_t i = 1; i < requests.size(); ++i)
        EXPECT_GE(requests[i].arrivedAt, requests[i - 1].answeredAt);
}

TEST_F(MessageLayer, EveryFailureReachesTheCallbackAsNothingAndTheQueueGoesOn) {
    // `logs` holds pieces of text that must each appear somewhere in the log, in no particular
    // order.
    struct Case {
        const char* name;
        LoopbackReply reply;
        int timeout;
        std::vector<std::string> logs;
    };
    const std::string network = "/tavimor/TavimorGame/Network Errorr:";
    // Failures come by two routes. Transport errors, timeouts and malformed envelopes are logged
    // with the network prefix, while an error code or data that does not fit the record is
    // reported by the decoding step. An error takes precedence over the data: "E42" and 1.5 give
    // no response although haveReward is present and valid.
    const Case cases[] = {
        {"server error",
         LoopbackReply::Text("<html>down</html>", 500, "text/html"),
         5000,
         {network + "HTTP error 500"}},
        {"error code",
         LoopbackReply::Text(R"({"error":5,"data":{}})"),
         5000,
         {"Co error roi ne : error code = 5", "Message receive has no data"}},
        {"error text",
         LoopbackReply::Text(R"({"error":"E42","data":{"haveReward":1}})"),
         5000,
         {"Co error roi ne : error code = E42"}},
        {"error fraction",
         LoopbackReply::Text(R"({"error":1.5,"data":{"haveReward":1}})"),
         5000,
         {"Co error roi ne : error code = 1.5"}},
        {"null data",
         LoopbackReply::Text(R"({"error":0,"data":null})"),
         5000,
         {"Message receive has no data"}},
        {"no data",
         LoopbackReply::Text(R"({"error":0})"),
         5000,
         {network + "reply has no data member"}},
        {"not an object",
         LoopbackReply::Text("[1,2]"),
         5000,
         {network + "reply is not a JSON object"}},
        {"not json", LoopbackReply::Text("<html/>"), 5000, {network}},
        {"empty body", LoopbackReply::Text(""), 5000, {network + "OK"}},
        {"wrong data",
         LoopbackReply::Text(R"({"error":0,"data":{"haveReward":"yes"}})"),
         5000,
         {"Exception khi decode roi ne member \"haveReward\"", "Message receive has no data"}},
        {"data list",
         LoopbackReply::Text(R"({"error":0,"data":[1]})"),
         5000,
         {"Exception khi decode roi ne "}},
        {"closed", LoopbackReply::Close(), 5000, {network}},
        {"hung", LoopbackReply::Hang(5000), 300, {"Timeout CMNR", network}},
    };
    Boot();
    for (const Case& c : cases) {
        log.Clear();
        // A pushed reply serves one request and then the default returns, so `failed` meets the
        // broken reply and `next` a good one.
        backend.Push(c.reply);
        Delivery failed;
        Delivery next;
        const auto start = Clock::now();
        Send(failed, c.timeout);
        Send(next);
        // Waiting for the second message shows that the failure did not block the queue; the first
        // must have been delivered by then.
        ASSERT_TRUE(StepUntil([&] { return Delivered(next); })) << c.name;
        EXPECT_TRUE(Delivered(failed)) << c.name;
        EXPECT_FALSE(failed.response) << c.name;
        EXPECT_EQ(failed.thread, std::this_thread::get_id()) << c.name;
        ASSERT_TRUE(next.response) << c.name;
        EXPECT_EQ(next.response->haveReward, 1) << c.name;
        for (const auto& line : c.logs)
            EXPECT_TRUE(log.Contains(line)) << c.name << ": " << line;
        // Applies to the hung case: its callback may not come before the full 300 ms timeout has
        // passed, though the server would hold on for 5000 ms.
        if (c.timeout < 1000) {
            EXPECT_GE(failed.at - start, std::chrono::milliseconds(c.timeout)) << c.name;
        }
    }
    // Two requests for each of the 13 cases make 26, so the failed ones reached the server once
    // and were not repeated.
    EXPECT_EQ(backend.RequestCount(), 2 * std::size(cases));
}

TEST_F(MessageLayer, ARefusedConnectionGivesNothing) {
    // Nothing listens on an unused port, so the connection itself fails and no HTTP reply exists
    // to be decoded.
    Boot(false, "127.0.0.1:" + std::to_string(LoopbackBackend::UnusedPort()));
    Delivery d;
    Send(d);
    ASSERT_TRUE(StepUntil([&] { return Delivered(d); }));
    EXPECT_FALSE(d.response);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "/tavimor/TavimorGame/Network Errorr:"));
}

// A reply nested about 23,000 levels deep once overflowed the worker thread's stack.
TEST_F(MessageLayer, AReplyNestedTooDeepIsRefusedAsMalformed) {
    Boot(false);
    const std::string deep = R"({"error":0,"data":{"haveReward":)" + std::string(23000, '[') +
                             std::string(23000, ']') + "}}";
    backend.Push(LoopbackReply::Text(deep));
    Delivery d;
    Send(d);
    ASSERT_TRUE(StepUntil([&] { return Delivered(d); }));
    EXPECT_FALSE(d.response);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nested deeper than 64 levels"));
    Delivery next;  // the queue goes on
    Send(next);
    ASSERT_TRUE(StepUntil([&] { return Delivered(next); }));
    EXPECT_TRUE(next.response);
}

TEST_F(MessageLayer, AnAddressThatIsNotAUrlFailsWhenSent) {
    NetworkConfigComp& config = Boot(false);
    // Replaces the address that Boot() built. The bad scheme does not throw here or in Send(); it
    // surfaces when the message is posted, as a null response and an error line, and the server
    // sees no request.
    config.SetServerUrl("ftp://127.0.0.1/");
    Delivery d;
    Send(d);
    ASSERT_TRUE(StepUntil([&] { return Delivered(d); }));
    EXPECT_FALSE(d.response);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Network error:"));
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(MessageLayer, SendingNeedsBothComponentsRegistered) {
    Delivery d;
    // Neither component exists yet. The second attempt has the settings but no processor and must
    // throw as well, in the caller and without leaving a message in the queue.
    EXPECT_THROW(Send(d), std::logic_error);
    Boot(false, backend.address(), false);
    EXPECT_THROW(Send(d), std::logic_error);
    EXPECT_TRUE(MessageProcess::queueMessageUnit.empty());
}

TEST_F(MessageLayer, MissingKeyIsReportedAndRefusesToEncrypt) {
    // A configured backend (LOCAL has its default address) with no key, with a short key, and
    // with a malformed address.
    for (const char* key : {"", "short", "*"}) {
        SCOPED_TRACE(key);
        test.reset();
        test = std::make_unique<engine::TestWorld>();
        // "*" is a marker and not a key: that round sets a malformed address and uses an empty
        // key.
        const bool badAddress = std::string(key) == "*";
        if (badAddress) setenv(kLocalSetting.c_str(), "host/evil?x", 1);
        auto& go = world().CreateGameObject("Backend");
        // Inactive while the fields are set, as in Boot(), so the component wakes with the key
        // under test.
        go.SetActive(false);
        auto& config = go.AddComponent<NetworkConfigComp>();
        config.Environment = NetworkConfigComp::EnvironmentType::LOCAL;
        config.EncryptKey = badAddress ? "" : key;
        go.AddComponent<MessageProcess>();
        go.SetActive(true);
        test->Step();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "key or IV is missing"));
        // The log is not cleared between rounds, so the malformed address has to come last; its
        // warning would otherwise still be found in a round that expects none.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "not set or not valid"), badAddress);
        Delivery d;
        if (!badAddress) {
            // Encryption is on by default, so a key of the wrong length makes Send() throw in the
            // caller before anything is queued.
            EXPECT_THROW(Send(d), std::invalid_argument);
        }
        EXPECT_TRUE(MessageProcess::queueMessageUnit.empty());
        unsetenv(kLocalSetting.c_str());
    }
}

TEST_F(MessageLayer, NoBackendAddressIsTheOfflineGameAndLogsNoError) {
    auto& go = world().CreateGameObject("Backend");
    go.AddComponent<NetworkConfigComp>();  // TEST, with no address and no key
    test->Step();
    // The line names the environment by its number, and TEST is 2. A missing key is not an error
    // here, in contrast to the test above, because without an address there is no backend to
    // encrypt for.
    EXPECT_EQ(log.Count(LogLevel::Info, "Backend: no server address set for environment 2"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, ""), 0);
}

TEST_F(MessageLayer, CipherSettingsComeFromTheCredentialsFile) {
    // The file must exist before the component is added. The object is active, so the component
    // wakes inside AddComponent() and its key and IV can be checked without stepping a frame.
    ASSERT_TRUE(engine::Files::WriteAllTextAtomic(
        test->dataDir() / "credentials.json",
        R"({"Backend.EncryptKey":")" + kKey + R"(","Backend.EncryptIV":")" + kIv + R"("})"));
    setenv(kLocalSetting.c_str(), backend.address().c_str(), 1);
    auto& go = world().CreateGameObject("Backend");
    const auto& config = go.AddComponent<NetworkConfigComp>();
    EXPECT_EQ(config.EncryptKey, kKey);
    EXPECT_EQ(config.EncryptIV, kIv);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "key or IV"));
    for (const auto& e : log.Entries())
        EXPECT_EQ(e.message.find(kKey), std::string::npos) << e.message;
}

TEST_F(MessageLayer, AccessTokenNeverReachesTheLog) {
    // The plain round shows that the token is masked as "***" in the log although the body carries
    // it; the encrypted round shows that the cipher text stays out of the log as well.
    for (const bool encrypt : {false, true}) {
        test.reset();
        test = std::make_unique<engine::TestWorld>();
        Boot(encrypt);
        log.Clear();
        Delivery d;
        const LoginRequest login(1, "secret-token");
        Send(d, 5000, &login);
        ASSERT_TRUE(StepUntil([&] { return Delivered(d); }));
        // The server outlives the world that is rebuilt in each round, so its list still holds the
        // earlier request and the last entry is the current one.
        const std::string body = backend.Requests().back().body;
        const std::string cipher = nlohmann::ordered_json::parse(body)["parameters"][1].dump();
        EXPECT_TRUE(log.Contains(
            LogLevel::Info, R"(SendMessageAsync:LoginRequest,{"access_token":"***","sns_type":1)"));
        for (const auto& e : log.Entries()) {
            EXPECT_EQ(e.message.find("secret-token"), std::string::npos) << e.message;
            if (encrypt) {
                EXPECT_EQ(e.message.find(cipher), std::string::npos) << e.message;
            }
        }
        if (!encrypt) {
            EXPECT_NE(body.find("secret-token"), std::string::npos);
        }
    }
}

TEST_F(MessageLayer, QuitDropsPendingMessagesWithoutCallbacks) {
    Boot();
    backend.SetDefault(LoopbackReply::Delayed(100, kRewardReply));
    Delivery a;
    Delivery b;
    Send(a);
    Send(b);
    // One step posts `a`, while `b` is still waiting behind it. The 100 ms delay leaves time to
    // quit before the answer comes, so the test covers a message in flight and a queued one.
    test->Step();
    world().SendApplicationQuit();
    EXPECT_TRUE(MessageProcess::queueMessageUnit.empty());
    // Waits until the server has answered, so that a late reply really exists. The 20 frames that
    // follow, about 100 ms, give it the chance to be delivered wrongly.
    ASSERT_TRUE(backend.WaitForAnswered(1, 5s));
    for (int i = 0; i < 20; ++i) {
        test->Step();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(Delivered(a));
    EXPECT_FALSE(Delivered(b));
}

TEST(MessageDecode, ReadsDataIntoTheAskedType) {
    engine::LogCapture log;
    const auto type = Framework::Network::ResponseType::Of<UpdateUserInfoResponse>();
    // White space around the object is ignored; members the record lacks are skipped.
    const std::string reply =
        R"( {"error":"0","data":{"id":1,"gold":1e2,"stage":"{\"1\":120}","stage_number":3,)"
        R"("achievement":null,"inventory":"{}","extra":[1],"daily_reward":"x"}})"
        "\r\n";
    // The text "0" counts as no error, 1e2 is read into gold as 100, and a text member that is
    // null (achievement) or absent (last_time) ends up empty. The stage stays the JSON text it was
    // sent as and is not parsed here.
    const auto ok =
        std::dynamic_pointer_cast<UpdateUserInfoResponse>(MessageManager::Decode(reply, type));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->id, 1);
    EXPECT_EQ(ok->gold, 100);
    EXPECT_EQ(ok->stage, "{\"1\":120}");
    EXPECT_EQ(ok->stage_number, 3);
    EXPECT_EQ(ok->achievement, "");
    EXPECT_EQ(ok->last_time, "");
    EXPECT_EQ(ok->daily_reward, "x");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "C22222222222= UpdateUserInfoResponse"));
    // Logged from the decoded record and not from the reply, which is why gold appears as 100 and
    // not as 1e2.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "111111111111= {\"id\":1,\"gold\":100"));

    // Records nest in lists, and the second leader shows that an entry may leave out members.
    const auto board = std::dynamic_pointer_cast<LeaderboardResponse>(MessageManager::Decode(
        R"({"error":0,"data":{"leaders":[{"level":2,"top_1_id":"p","top_1_score":9},{"level":3}]}})",
        Framework::Network::ResponseType::Of<LeaderboardResponse>()));
    ASSERT_TRUE(board);
    ASSERT_EQ(board->leaders.size(), 2u);
    EXPECT_EQ(board->leaders[0].top_1_id, "p");
    EXPECT_EQ(board->leaders[0].top_1_score, 9);
    EXPECT_EQ(board->leaders[1].level, 3);

    // A reply without an error member is accepted, and the numbers 7 and 12 are turned into text
    // because this record's fields are strings.
    const auto login = std::dynamic_pointer_cast<LoginResponse>(
        MessageManager::Decode(R"({"data":{"id":7,"gold":12,"username":"n"}})",
                               Framework::Network::ResponseType::Of<LoginResponse>()));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->id, "7");
    EXPECT_EQ(login->gold, "12");

    // Text that is empty, not an object or without data throws, but a nonzero error returns null,
    // even though that reply has no data either.
    EXPECT_THROW(MessageManager::Decode("", type), std::exception);
    EXPECT_THROW(MessageManager::Decode("5", type), std::runtime_error);
    EXPECT_THROW(MessageManager::Decode(R"({"error":0})", type), std::runtime_error);
    EXPECT_FALSE(MessageManager::Decode(R"({"error":5})", type));
}

TEST(NetworkConfig, BaseUrlsOfTheEnvironments) {
    using Env = NetworkConfigComp::EnvironmentType;
    const struct {
        Env env;
        const char* address;
        const char* url;
    } cases[] = {
        {Env::LOCAL, "127.0.0.1", "http://127.0.0.1/tavimor/TavimorGame/"},
        {Env::DEV, "10.0.0.2:8080", "http://10.0.0.2:8080/tavimor/TavimorGame/"},
        {Env::TEST, "test.example", "http://test.example/tavimor/server/TavimorGame/"},
        {Env::REAL, "https://game.example", "https://game.example/tavimor/TavimorGame/"},
        {Env::KORVAN, "192.168.1.9", "http://192.168.1.9/tavimor/TavimorGame/"},
        {static_cast<Env>(9), "fallback.example", "http://fallback.example/TavimorGame/"},
        {Env::DEV, "", ""},
        {Env::DEV, "host/evil?x", ""},
        {Env::DEV, "user@host", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetworkConfigComp::BaseUrl(c.env, c.address), c.url) << c.address;
}

TEST(NetworkConfig, DefaultsToTheTestEnvironment) {
    const std::string testSetting = engine::CredentialStore::EnvironmentName("Backend.Server.TEST");
    setenv(testSetting.c_str(), "test.example:8080", 1);
    // Reset after the variable is set and before the component is added, so the store takes in the
    // new value.
    engine::CredentialStore::Reset();
    engine::TestWorld test;
    auto& go = test.world().CreateGameObject("Backend");
    const auto& config = go.AddComponent<NetworkConfigComp>();
    // The variable can go already: the component took its address while being added, and
    // ServerUrl() below still returns it.
    unsetenv(testSetting.c_str());
    EXPECT_EQ(config.Environment, NetworkConfigComp::EnvironmentType::TEST);
    EXPECT_EQ(config.ServerUrl(), "http://test.example:8080/tavimor/server/TavimorGame/");
    EXPECT_EQ(config.UserAgent, "client_0.0.1");
    EXPECT_TRUE(config.UseEncryptMessage);
    EXPECT_FALSE(config.UseHashMessage);
    EXPECT_TRUE(test.world().IsKeptAcrossScenes(go));
    engine::CredentialStore::Reset();
    // The settings component registers itself as it is added, without a step, whereas the
    // processor needs one.
    EXPECT_EQ(MessageManager::networkConfig.get(), &config);
}

}  // namespace
