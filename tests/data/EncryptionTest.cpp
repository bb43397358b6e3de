/*
 * Checks the cipher helpers against fixed outputs, round trips and damaged input. Covered are text
 * encrypted under a caller's key, with or without an MD5 checksum envelope, a file cipher, and a
 * Triple DES helper; the last two take their keys from settings. The fixture installs test
 * settings before each test and resets the credential store afterwards. Failure is an empty
 * optional or a false answer rather than an exception, so some tests read the log to tell the
 * causes apart.
 */
#include "data/Encryption.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/EncryptionHelper.h"
#include "data/TextFileUtils.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/storage/CredentialStore.h"
#include "engine/testing/TestWorld.h"
#include "CipherSettings.h"

namespace {

using engine::LogLevel;

class EncryptionTest : public ::testing::Test {
  protected:
    void SetUp() override { cipher_test::UseSettings(); }
    void TearDown() override { engine::CredentialStore::Reset(); }
    engine::TestWorld world;
};

// Passes a fixed IV of 8 bytes, the DES block size, so the output can be compared with a constant;
// the overload without an IV gives a different text each call. A failure becomes "(none)" and
// shows up as a plain mismatch.
std::string TripleDes(std::string_view text, bool useHashing) {
    const engine::Bytes iv = engine::Hex::Decode("0001020304050607");
    const auto out = EncryptionHelper::Encrypt(text, useHashing, iv);
    return out ? out->encrypted : "(none)";
}

// Every expected text was made with the openssl command line from the same test values, e.g.
//   printf 'hello, world' | openssl enc -aes-128-cbc -K <hex key> -iv <hex key> -base64 -A
//   openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:pass-word1
//       -kdfopt salt:salt-value -kdfopt iter:1000 PBKDF2     (then -aes-256-cbc -nopad)
//   printf 'triple' | openssl enc -des-ede-cbc -K <md5 of the key text> -iv 0001020304050607
struct Vector {
    const char* what;
    std::function<std::string()> run;
    const char* expected;
};

TEST_F(EncryptionTest, OutputsMatchIndependentVectors) {
    // AES-128 takes 16 key bytes, so the 19-byte key is cut and "short" is filled with zeros.
    // Empty text under a caller's key still makes one block, while the file cipher pads with zeros
    // and leaves 16 bytes as one block. An envelope is the upper-case MD5, a comma and the value:
    // 32 + 1 + 5 = 38 bytes for "a,b,c", padded to 48.
    const Vector vectors[] = {
        {"AES-128, key cut after 16 bytes",
         [] { return Encryption::Encrypt("hello, world", "test-key-0123456789"); },
         "Ro6wz2D6cJ+uUMX1H7r/QQ=="},
        {"AES-128, short key zero-filled",
         [] { return Encryption::Encrypt("hello, world", "short"); }, "4HsaU5L/qnWAPE+cbSHAiQ=="},
        {"AES-128, empty text is one padding block",
         [] { return Encryption::Encrypt("", "test-key-0123456"); }, "UmyqSwV96hlsE70PTPNkWw=="},
        {"AES-128, UTF-8 key cut inside a character",
         [] {
             // Each Cyrillic letter takes two bytes, so the first group with its dash takes 9. The
             // cut after byte 16 splits the last letter of the second group: the key is cut by
             // bytes, not by characters.
             return Encryption::Encrypt("Xin ch\xC3\xA0o",
                                        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87-"
                                        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87-"
                                        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87");
         },
         "xa1mUlXjmY7rVCWrsmms2g=="},
        {"MD5, upper-case hex", [] { return Encryption::GetMD5Hash("a,b,c"); },
         "A44C56C8177E32D3613988F4DBA7962E"},
        {"MD5 of nothing", [] { return Encryption::GetMD5Hash(""); },
         "D41D8CD98F00B204E9800998ECF8427E"},
        {"checksum envelope",
         [] { return Encryption::EncryptWithChecksum("a,b,c", "test-key-0123456"); },
         "PF9NxkjDPmbTF3eo2Mbzw9VDKraP3+sVMVlZovys7P1nXoZ9iHADCOLg+DNhyJcP"},
        {"checksum envelope of the empty text",
         [] { return Encryption::EncryptWithChecksum("", "test-key-0123456"); },
         "Q+KvQuRMRnfjre56SUjFLUYplGPpOVvKko7PPvpgPEDbl9KJ2glvr7Ka4kxhAJ1q"},
        {"file cipher, zero padding",
         [] { return TextFileUtils::Encrypt("hello file").value_or("(none)"); },
         "4f2UVjE+i0QfHC+VBorxIA=="},
        {"file cipher, one whole block and no more",
         [] { return TextFileUtils::Encrypt("0123456789abcdef").value_or("(none)"); },
         "aNSjnkk1br3cDKx/DOy3nQ=="},
        {"file cipher, UTF-8 text",
         [] {
             // This text is 26 bytes in UTF-8, which zeros fill up to 32.
             return TextFileUtils::Encrypt(
                        "T\xE1\xBA\xA1m bi\xE1\xBB\x87t, th\xE1\xBA\xBF "
                        "gi\xE1\xBB\x9Bi")
                 .value_or("(none)");
         },
         "AtLWb2pIvhP/Z9ORMzNUx9mqeW/ZjPlhpsDOj+WZSwI="},
        {"Triple DES, hashed key", [] { return TripleDes("triple", true); }, "qHQv/MyGc+M="},
        {"Triple DES, key text as is", [] { return TripleDes("triple", false); }, "WFRwez7/BG0="},
    };
    for (const Vector& v : vectors)
        EXPECT_EQ(v.run(), v.expected) << v.what;
}

TEST_F(EncryptionTest, ChecksumEnvelopeRoundTrips) {
    const std::string key = "round-trip-key";
    // Values with commas come back whole because only the first comma separates the checksum from
    // the value.
    for (const std::string& value :
         std::vector<std::string>{"", "a,b,c", ",", "Xin ch\xC3\xA0o", std::string(100, 'x')}) {
        std::optional<std::string> result;
        EXPECT_TRUE(Encryption::DecryptWithChecksum(Encryption::EncryptWithChecksum(value, key),
                                                    key, result))
            << value;
        EXPECT_EQ(result, value);
    }
}

TEST_F(EncryptionTest, EnvelopesThatDoNotCheckAnswerFalseAndNothing) {
    const std::string key = "test-key-0123456";
    const std::string md5 = Encryption::GetMD5Hash("value");
    std::string lower = md5;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Case {
        const char* what;
        std::string encrypted;
        bool libraryError;  // the cipher library itself refuses it (logged at info)
    };
    // The first four decrypt properly and fail on the envelope's content. Twenty bytes are not a
    // multiple of 16. The wrong-key case counts as a library error because its padding does not
    // check out; with other texts a wrong key can by chance leave valid padding, and the case
    // would then change group.
    const Case cases[] = {
        {"wrong checksum", Encryption::Encrypt(Encryption::GetMD5Hash("other") + ",value", key),
         false},
        {"lower-case checksum", Encryption::Encrypt(lower + ",value", key), false},
        {"no comma", Encryption::Encrypt(md5 + "value", key), false},
        {"comma first", Encryption::Encrypt("," + md5, key), false},
        {"not Base64", "@@not base64@@", true},
        {"not whole blocks", engine::Base64::Encode(std::string(20, 'a')), true},
        {"empty text", "", true},
        {"made under another key", Encryption::EncryptWithChecksum("value", "another-key-9876"),
         true},
    };
    for (const Case& c : cases) {
        world.log().Clear();
        // Starts with a value to prove that a failed call empties the result instead of leaving it
        // alone.
        std::optional<std::string> result = "stale";
        EXPECT_FALSE(Encryption::DecryptWithChecksum(c.encrypted, key, result)) << c.what;
        EXPECT_FALSE(result) << c.what;
        // A refusal by the library logs one info message; a mere mismatch stays silent.
        if (c.libraryError)
            EXPECT_EQ(world.log().Messages(LogLevel::Info).size(), 1u) << c.what;
        else
            EXPECT_TRUE(world.log().Entries().empty()) << c.what;
    }
}

TEST_F(EncryptionTest, CorruptedCipherTextsNeverThrow) {
    std::string good = Encryption::Encrypt("some longer text to damage", "k");
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string bad = good;
        // Picks B where the character is already A, so each pass really changes one. Some damage
        // leaves the padding intact and still decrypts, which is why only the absence of an
        // exception is checked.
        bad[i] = bad[i] == 'A' ? 'B' : 'A';
        EXPECT_NO_THROW(Encryption::Decrypt(bad, "k"));
        EXPECT_NO_THROW(TextFileUtils::Decrypt(bad));
    }
    // The 26 bytes of text pad to 32, or 44 Base64 characters. Without the last four, 30 bytes
    // remain, which is not a whole number of blocks.
    EXPECT_FALSE(Encryption::Decrypt(good.substr(0, good.size() - 4), "k"));
    EXPECT_FALSE(TextFileUtils::Decrypt("=bad"));
}

TEST_F(EncryptionTest, KeysAgreeingInTheirFirst16BytesEncryptAlikeAndRepeat) {
    // The IV follows from the key too, so equal keys and text give equal output. The last
    // comparison changes byte 16 alone, the last one that counts.
    const auto a = Encryption::Encrypt("same", "0123456789abcdef-one");
    EXPECT_EQ(a, Encryption::Encrypt("same", "0123456789abcdef-two"));
    EXPECT_EQ(a, Encryption::Encrypt("same", "0123456789abcdef"));
    EXPECT_NE(a, Encryption::Encrypt("same", "0123456789abcdeF"));
}

TEST_F(EncryptionTest, TripleDesTakesAFreshIvEveryCall) {
    const auto first = EncryptionHelper::Encrypt("the same text", true);
    const auto second = EncryptionHelper::Encrypt("the same text", true);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->iv, second->iv);
    EXPECT_NE(first->encrypted, second->encrypted);
    EXPECT_EQ(engine::Base64::Decode(first->iv).size(), 8u);
    // The IV handed back is the one the text was encrypted under.
    const auto plain = engine::TripleDes::CbcDecrypt(
        engine::Digest::Md5(cipher_test::kTripleDesKey), engine::Base64::Decode(first->iv),
        engine::Base64::Decode(first->encrypted));
    // With hashing on, the key is the MD5 of the key text, so decrypting with that digest checks
    // the result without the helper.
    EXPECT_EQ(engine::BytesToString(plain), "the same text");
}

TEST_F(EncryptionTest, WithoutSettingsTheCiphersLogAndDoNothing) {
    cipher_test::UseSettings(nlohmann::json::object());
    world.log().Clear();
    EXPECT_FALSE(EncryptionHelper::Encrypt("x", true));
    EXPECT_FALSE(TextFileUtils::Encrypt("x"));
    // A valid text from the vectors above, so the missing settings are the sole reason for the
    // refusal.
    EXPECT_FALSE(TextFileUtils::Decrypt("4f2UVjE+i0QfHC+VBorxIA=="));
    EXPECT_EQ(world.log().Messages(LogLevel::Error).size(), 3u);

    // An IV setting that is not 16 ASCII characters, or a raw 3DES key of the wrong size.
    cipher_test::UseSettings({{TextFileUtils::kPasswordHashSetting, "p"},
                              {TextFileUtils::kSaltKeySetting, "s"},
                              {TextFileUtils::kVIKeySetting, "fifteen-chars!!"},
                              {EncryptionHelper::kKeySetting, "short"}});
    EXPECT_FALSE(TextFileUtils::Encrypt("x"));
    EXPECT_FALSE(EncryptionHelper::Encrypt("x", false));
    EXPECT_TRUE(EncryptionHelper::Encrypt("x", true));  // MD5 of any text is 16 bytes
    // No setting's value reaches the log.
    for (const auto& e : world.log().Entries()) {
        EXPECT_EQ(e.message.find("fifteen-chars"), std::string::npos);
        EXPECT_EQ(e.message.find(cipher_test::kTripleDesKey), std::string::npos);
    }
}

}  // namespace
