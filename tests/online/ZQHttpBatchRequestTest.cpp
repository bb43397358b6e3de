/*
 * Checks how requests are batched: AddRequest returns a key for each one, GetData writes them into
 * one JSON object under these keys, and Response hands the parts of a reply to the callbacks by
 * key. Nothing is sent here; the reply is passed in as text. The network settings are
 * process-wide, so the fixture unloads them before and after a test.
 */
#include "online/rest/ZQHttpBatchRequest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/testing/TestWorld.h"
#include "online/rest/PushDataRequest.h"
#include "online/rest/RequestCalculate.h"
#include "online/rest/UserInitialize.h"
#include "online/rest/ZQNetworkSetting.h"

using namespace ZQFramework::HttpClient;

namespace {

class ZQHttpBatchRequestTest : public ::testing::Test {
  protected:
    ZQHttpBatchRequestTest() { ZQNetworkSetting::Unload(); }
    ~ZQHttpBatchRequestTest() override { ZQNetworkSetting::Unload(); }
    engine::TestWorld tw;
};

TEST_F(ZQHttpBatchRequestTest, KeysNeverCollideEvenPastNinetyNine) {
    ZQHttpBatchRequest batch;
    std::set<std::string> keys;
    for (int i = 0; i < 120; ++i)
        keys.insert(batch.AddRequest<PushDataResponse>(
            std::make_shared<UserInitialize>("u" + std::to_string(i)), nullptr));
    // The set drops duplicates, so 120 entries mean that no key was given twice.
    EXPECT_EQ(keys.size(), 120u);
    for (const auto& k : keys)
        EXPECT_EQ(k.rfind("UserInitialize", 0), 0u) << k;
}

TEST_F(ZQHttpBatchRequestTest, DataListsEachRequestAndTheReplyAnswersThemInOrder) {
    ZQHttpBatchRequest batch;
    std::vector<std::string> answers;
    // A null pointer stands for a request the reply did not answer, and it is tested before push
    // is used.
    const auto record = [&](const ZQHttpResponseData* d) {
        const auto* push = dynamic_cast<const PushDataResponse*>(d);
        answers.push_back(!d ? "none" : push && push->success ? "success" : "other");
    };
    const std::string a =
        batch.AddRequest<PushDataResponse>(std::make_shared<UserInitialize>("u1"), record);
    const std::string b = batch.AddRequest<PushDataResponse>(
        std::make_shared<RequestCalculate>(RequestCalculate::ZQCalculatorOperater::Add, 2, 3),
        record);

    const auto data = nlohmann::json::parse(batch.GetData());
    EXPECT_EQ(data[a], nlohmann::json::parse(R"({"method":"POST",
        "url":"http://127.0.0.1:8080/user/init","body":{"uid":"u1","HttpMethod":2,
        "Path":"user/init","JsonData":"","customAccessToken":false,"ignoreRequestError":false,
        "lastLogin":0.0},"t":"PushDataResponse"})"));
    EXPECT_EQ(data[b]["url"], "http://127.0.0.1:8080/calc/add");

    // The reply answers b alone. The callback of a still runs, with null, and comes first because
    // a was added first.
    batch.Response(R"({"data":{")" + b + R"(":{"data":{"success":true}}}})");
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "success"}));
    EXPECT_ANY_THROW(batch.Response("not json"));
}

TEST_F(ZQHttpBatchRequestTest, RequestPathsAndTheSampleRecord) {
    using Op = RequestCalculate::ZQCalculatorOperater;
    EXPECT_EQ(RequestCalculate(Op::Mul, 2, 3).Path(), "calc/mul");
    // 9 matches none of the operators, so the path stays at calc without a suffix.
    EXPECT_EQ(RequestCalculate(static_cast<Op>(9), 2, 3).Path(), "calc");
    EXPECT_EQ(UserInitialize("u").Path(), "user/init");
    ResponseCalculate r;
    r.result = 6;
    EXPECT_EQ(r.ToString(), "[ResponseCalculate: result=6]");
}

}  // namespace
