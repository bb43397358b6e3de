/*
 * Fixes the exact text that requests put on the wire: the ASCII-only JSON, the Base64 output of
 * XAes and the digest string computed over a request's fields. Many expected values are whole
 * literals, so a changed member order, hex case or escape form fails even where the JSON would
 * mean the same. The request tests go through the Transport fixture, because the device identifier
 * set there becomes their userid.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "online/messages/DailyRewardMessages.h"
#include "online/messages/GiftMessages.h"
#include "online/messages/LoginMessages.h"
#include "online/messages/UserInfoMessages.h"
#include "online/transport/JsonWriter.h"
#include "online/transport/XAes.h"

namespace {

using Framework::Network::JsonWriter;
using Framework::Network::XAes;

// Test values only; the real key and IV are deployment settings.
const std::string kTransportKey = "0123456789abcdef";
// Sixteen bytes, the AES block size; a shorter IV is refused by the constructor.
const std::string kTransportIv = "fedcba9876543210";

class Transport : public ::testing::Test {
  protected:
    // The identifier is static and outlasts a test, so it is set anew before each one.
    void SetUp() override { BaseRequest::SetDeviceIdentifier("0123abcd"); }
};

TEST(JsonWriter, EscapesToPureAscii) {
    // Hex digits are upper case, and < is escaped while > and / are not. A character above U+FFFF
    // becomes a surrogate pair, and the byte FF, which is not valid UTF-8, becomes U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", R"("plain")"},
        {"caf\xC3\xA9", R"("caf\u00E9")"},
        {"a<b>c", R"("a\u003Cb>c")"},
        {"q\"b\\s/", R"("q\"b\\s/")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("\x01\x1F\x7F", 3), R"("\u0001\u001F\u007F")"},
        {"\xE2\x82\xAC", R"("\u20AC")"},
        {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},
        {"bad\xFFutf", R"("bad\uFFFDutf")"},
        {"", R"("")"},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(JsonWriter::Quote(text), quoted) << quoted;
}

TEST(JsonWriter, PrintsCompactlyInMemberOrder) {
    nlohmann::ordered_json v;
    // The names go in unsorted, so output in alphabetical order would fail.
    v["z"] = 1;
    v["a"] = nullptr;
    v["m"] = {true, false, -7, 2.5, 1e20};
    v["o"] = nlohmann::ordered_json::object();
    EXPECT_EQ(JsonWriter::Compact(v), R"({"z":1,"a":null,"m":[true,false,-7,2.5,1e+20],"o":{}})");
    EXPECT_EQ(JsonWriter::Number(100.0), "100");
    // In binary the sum is 0.30000000000000004; the writer must round it away.
    EXPECT_EQ(JsonWriter::Number(0.1 + 0.2), "0.3");
}

TEST(XAes, EncryptsDeterministicallyToBase64) {
    const XAes aes(kTransportKey, kTransportIv);
    // Padding brings empty input up to one block of 16 bytes, which takes 24 Base64 characters.
    const std::string empty = aes.Encrypt("");
    EXPECT_EQ(empty, "PEks7dlUzDg/PT7pPnKEhA==");
    EXPECT_EQ(empty.size(), 24u);
    EXPECT_EQ(aes.Encrypt(std::nullopt), empty);
    // These 21 characters fill two blocks, 32 bytes or 44 Base64 characters. The literal can hold
    // because the IV is fixed; a random one would change the output on each call.
    EXPECT_EQ(aes.Encrypt("UpdateUserInfoRequest"), "/h+T1A3Xn+a1CTgwDXb7ETUYoAg7H6s5P20sBaA6nm0=");
    EXPECT_EQ(aes.Encrypt("UpdateUserInfoRequest"), aes.Encrypt("UpdateUserInfoRequest"));
    EXPECT_EQ(aes.Decrypt(aes.Encrypt("caf\xC3\xA9 {\"a\":1}")), "caf\xC3\xA9 {\"a\":1}");
}

// Keys of 16, 24 and 32 bytes select AES-128, AES-192 and AES-256. Other lengths throw in the
// constructor and are not padded or cut.
TEST(XAes, KeyLengthPicksTheVariantAndBadSizesFail) {
    for (const std::string& key :
         {std::string(16, 'k'), std::string(24, 'k'), std::string(32, 'k')})
        EXPECT_NO_THROW(XAes(key, kTransportIv)) << key.size();
    for (const std::string& key :
         {std::string(), std::string(15, 'k'), std::string(20, 'k'), std::string(33, 'k')})
        EXPECT_THROW(XAes(key, kTransportIv), std::invalid_argument) << key.size();
    EXPECT_THROW(XAes(kTransportKey, "short"), std::invalid_argument);
    EXPECT_NE(XAes(std::string(32, 'k'), kTransportIv).Encrypt("x"),
              XAes(std::string(16, 'k'), kTransportIv).Encrypt("x"));
}

TEST(XAes, DecryptErrors) {
    const XAes aes(kTransportKey, kTransportIv);
    // Missing and empty text share one message, although Encrypt accepts both. AAAA is valid
    // Base64 but decodes to three bytes, less than one block.
    const struct {
        std::optional<std::string> text;
        const char* error;
    } cases[] = {
        {std::nullopt, "text is not null."},
        {"", "text is not null."},
        {"not base64!", "text is not a valid string!(Decrypt)"},
        {"AAAA", "text is not a valid string!(Decrypt)"},
        {XAes("fedcba9876543210", kTransportIv).Encrypt("other key"),
         "text is not a valid string!(Decrypt)"},
    };
    for (const auto& c : cases) {
        try {
            aes.Decrypt(c.text);
            // Reached when Decrypt returns normally, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.text.value_or("<none>");
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(XAes, HexHelpers) {
    EXPECT_EQ(XAes::str2Hex("Az"), "417a");
    EXPECT_EQ(XAes::hex2Byte("417A"), (std::vector<unsigned char>{0x41, 0x7A}));
    // A last digit without a partner is dropped, so 417 gives the one byte 0x41.
    EXPECT_EQ(XAes::hex2Byte("417"), (std::vector<unsigned char>{0x41}));
    EXPECT_EQ(XAes::byte2Hex(nullptr), "");
    const std::vector<unsigned char> bytes{0xAB, 0x01};
    // This direction gives upper-case digits, where str2Hex above gives lower-case ones.
    EXPECT_EQ(XAes::byte2Hex(&bytes), "AB01");
    EXPECT_EQ(XAes::str2bytes("hi"), (std::vector<unsigned char>{'h', 'i'}));
    try {
        XAes::hex2Byte("zz");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "hex is not a valid hex number!");
    }
}

TEST_F(Transport, RequestsWriteTheirOwnFieldsFirstAndUseridLast) {
    EXPECT_EQ(CheckDailyRewardRequest(0, "").ToJsonText(),
              R"({"sns_type":0,"sns_id":"","userid":"0123abcd"})");
    EXPECT_EQ(LoginRequest().ToJsonText(),
              R"({"access_token":"","sns_type":0,"userid":"0123abcd"})");
    EXPECT_EQ(
        SendGiftRequest("r1", 2, "f<1>", {"a", "b"}).ToJsonText(),
        R"({"requestID":"r1","sns_type":2,"sns_id":"f\u003C1>","listfriendID":["a","b"],"userid":"0123abcd"})");

    // The maps travel as JSON text inside string members, so their quotes appear escaped. One
    // entry has the last index 0, hence stage_number 0 although its key is 1.
    StageMap stages;
    stages[1] = StageInfo(1, 120);
    InventoryMap items;
    items["UserItem_Coin"] = InventoryInfo("UserItem_Coin", 3);
    AchievementMap achievements;
    achievements[3] = AchievmentInfo(3, 10, true, false);
    const UpdateUserInfoRequest upload(50, achievements, stages, 0, items, "caf\xC3\xA9");
    EXPECT_EQ(
        upload.ToJsonText(),
        R"({"sns_type":0,"access_token":"","gold":50,"stage":"{\"1\":120}","stage_number":0,)"
        R"("achievement":"{\"3\":[10,1,0]}","inventory":"{\"UserItem_Coin\":3}","last_time":null,)"
        R"("daily_reward":"caf\u00E9","userid":"0123abcd"})");
}

// Each field contributes the SHA-256 of the hash key followed directly by the field's text. The
// digests are joined without a separator in the order the fields are written, userid last.
TEST_F(Transport, HashParamsDigestsKeyAndEachFieldText) {
    const CheckDailyRewardRequest request(7, "id");
    const auto expected = [](const std::string& data) {
        return engine::Hex::Encode(engine::Digest::Sha256(std::string_view(data)), true);
    };
    EXPECT_EQ(request.HashParams("hashkey"),
              expected("hashkey7") + expected("hashkeyid") + expected("hashkey0123abcd"));
    // A missing sns_id has no text to digest, so the call throws.
    EXPECT_THROW(CheckDailyRewardRequest(1, std::nullopt).HashParams("k"), std::invalid_argument);
}

}  // namespace
