/*
 * Checks the limit of 64 nesting levels for JSON text, first on the scanner alone and then through
 * the two readers of server replies, which must refuse a deep body with an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "online/messages/MessageManager.h"
#include "online/messages/UserInfoMessages.h"
#include "online/rest/ZQHttpResponse.h"
#include "online/transport/JsonDepth.h"

namespace {

using Framework::Network::JsonDepth;

// Nested(3) gives "[[[]]]". The count must not be negative, since the cast would turn it into a
// huge length.
std::string Nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

// The reply fuzzing found: about 23,000 levels in a 46 KB body.
std::string DeepReply() {
    // The two enclosing objects add to the 23,000 arrays, so the depth is 23,002.
    return R"({"error":0,"data":{"id":1,"extra":)" + Nested(23000) + "}}";
}

TEST(JsonDepth, CountsArraysAndObjectsOutsideStrings) {
    // An enclosing object counts as a level: with 63 arrays inside it the depth is 64 and passes,
    // with 64 it is 65 and fails. Surplus closing brackets do not make a text too deep.
    const struct {
        std::string text;
        bool within;
    } cases[] = {
        {"", true},
        {R"({"a":[1,{"b":2}]})", true},
        {Nested(64), true},
        {Nested(65), false},
        {"{\"a\":" + Nested(63) + "}", true},
        {"{\"a\":" + Nested(64) + "}", false},
        {"\"" + std::string(500, '[') + "\"", true},         // brackets inside a string
        {"[\"\\\"" + std::string(500, '{') + "\"]", true},   // after an escaped quote
        {"[\"\\\\\"" + std::string(100, '[') + "]", false},  // an escaped backslash ends nothing
        {std::string(100, ']') + Nested(3), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonDepth::Within(c.text), c.within) << c.text.substr(0, 80);
}

TEST(JsonDepth, ReadersRefuseADeepReplyBeforeWalkingIt) {
    const auto type = Framework::Network::ResponseType::Of<UpdateUserInfoResponse>();
    try {
        MessageManager::Decode(DeepReply(), type);
        FAIL() << "expected the reply to be refused";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "reply is nested deeper than 64 levels");
    }
    EXPECT_THROW(ZQFramework::HttpClient::ZQHttpEnvelope::Read(DeepReply()), std::runtime_error);
    // A real reply still reads.
    EXPECT_TRUE(MessageManager::Decode(R"({"error":0,"data":{"id":1,"extra":[[1]]}})", type));
}

}  // namespace
