/*
 * Pins ciphers, digests and text encodings to fixed reference outputs, and checks which inputs
 * they refuse. Cipher results are compared as hex or Base64 text, and decryption must restore what
 * was encrypted. Input of the wrong size or form has to raise CryptoError instead of giving a
 * partial result. Random bytes have no reference value, so only their count and their difference
 * between draws are tested.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/SecureRandom.h"

namespace {

using engine::Aes;
using engine::AsBytes;
using engine::Base64;
using engine::Bytes;
using engine::CipherPadding;
using engine::CryptoError;
using engine::Digest;
using engine::Hex;
using engine::TripleDes;

Bytes H(std::string_view hex) {
    return Hex::Decode(hex);
}
std::string ToHex(const Bytes& b) {
    return Hex::Encode(b);
}

TEST(Aes, MatchesPublishedCbcVectors) {
    struct Case {
        const char* key;
        const char* cipher;
    };
    // First block of the standard CBC examples, for 128-, 192- and 256-bit keys.
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", "4f021db243bc633d7178183a9fa071e8"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd6"},
    };
    const Bytes iv = H("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = H("6bc1bee22e409f96e93d7e117393172a");
    for (const Case& c : cases) {
        // The plain text is exactly one 16-byte block, so it can go in unpadded and one block
        // comes out. The key length alone picks the variant: 32, 48 or 64 hex digits are 16, 24 or
        // 32 bytes.
        const Bytes cipher = Aes::CbcEncrypt(H(c.key), iv, plain, CipherPadding::None);
        EXPECT_EQ(ToHex(cipher), c.cipher) << c.key;
        EXPECT_EQ(Aes::CbcDecrypt(H(c.key), iv, cipher, CipherPadding::None), plain) << c.key;
    }
}

TEST(Aes, Pkcs7AddsAWholeBlockAndRoundTrips) {
    const auto key = AsBytes("0123456789abcdef");
    const auto iv = AsBytes("fedcba9876543210");
    // Reference values from the openssl command line tool.
    EXPECT_EQ(Base64::Encode(Aes::CbcEncrypt(key, iv, AsBytes(""))), "PEks7dlUzDg/PT7pPnKEhA==");
    EXPECT_EQ(Base64::Encode(Aes::CbcEncrypt(key, iv, AsBytes("UpdateUserInfoRequest"))),
              "/h+T1A3Xn+a1CTgwDXb7ETUYoAg7H6s5P20sBaA6nm0=");
    // The lengths sit around the block edges: 15 gives 16 bytes, 16 and 17 give 32, and 32 gives
    // 48. Text that already fills its blocks still gains a whole one, because decryption needs
    // padding to read and remove.
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 32u}) {
        const std::string text(n, 'x');
        const Bytes cipher = Aes::CbcEncrypt(key, iv, AsBytes(text));
        EXPECT_EQ(cipher.size(), 16 * (n / 16 + 1));
        EXPECT_EQ(engine::BytesToString(Aes::CbcDecrypt(key, iv, cipher)), text);
    }
}

// Zero padding cannot be told apart from data that ends in zeros, so decryption leaves it in and
// the caller must know the real length. A full block gains nothing, while "abc" gains 13 zero
// bytes.
TEST(Aes, ZeroPaddingFillsOnlyThePartialBlockAndDecryptKeepsIt) {
    const auto key = AsBytes("0123456789abcdef0123456789abcdef");
    const auto iv = AsBytes("fedcba9876543210");
    EXPECT_EQ(Aes::CbcEncrypt(key, iv, AsBytes(std::string(16, 'a')), CipherPadding::Zeros).size(),
              16u);
    const Bytes cipher = Aes::CbcEncrypt(key, iv, AsBytes("abc"), CipherPadding::Zeros);
    ASSERT_EQ(cipher.size(), 16u);
    Bytes expected = {'a', 'b', 'c'};
    expected.resize(16, 0);
    EXPECT_EQ(Aes::CbcDecrypt(key, iv, cipher, CipherPadding::Zeros), expected);
}

TEST(Aes, RejectsBadSizesAndBadPadding) {
    const auto iv = AsBytes("fedcba9876543210");
    // AES keys are 16, 24 or 32 bytes. The list tries an empty key, both neighbours of 16, a size
    // between two valid ones and one past the largest.
    for (std::size_t keySize : {0u, 15u, 17u, 20u, 33u})
        EXPECT_THROW(Aes::CbcEncrypt(Bytes(keySize, 1), iv, AsBytes("x")), CryptoError) << keySize;
    EXPECT_THROW(Aes::CbcEncrypt(Bytes(16, 1), AsBytes("short"), AsBytes("x")), CryptoError);
    // With no padding, three bytes cannot make up a block.
    EXPECT_THROW(Aes::CbcEncrypt(Bytes(16, 1), iv, AsBytes("abc"), CipherPadding::None),
                 CryptoError);
    EXPECT_THROW(Aes::CbcDecrypt(Bytes(16, 1), iv, Bytes(15, 0)), CryptoError);
    // A cipher text made under another key fails the padding check (fixed case).
    const Bytes cipher = Aes::CbcEncrypt(AsBytes("0123456789abcdef"), iv, AsBytes("secret value"));
    // A wrong key can yield valid-looking padding by chance, about once in 256 tries, so key, IV
    // and text stay constant to keep the outcome repeatable.
    EXPECT_THROW(Aes::CbcDecrypt(AsBytes("fedcba9876543210"), iv, cipher), CryptoError);
}

TEST(TripleDes, MatchesOpensslForTwoAndThreeKeys) {
    const Bytes iv = H("0001020304050607");
    const auto plain = AsBytes("hello triple des");
    const Bytes key3 = H("000102030405060708090a0b0c0d0e0f1011121314151617");
    // The two-key form uses its first 8 bytes again as the third key. The 24-byte key above shares
    // these 16 bytes but ends differently, so the outputs must differ.
    const Bytes key2 = H("000102030405060708090a0b0c0d0e0f");
    // The 16 input bytes fill two 8-byte blocks and the default padding adds a third, hence 24
    // bytes or 48 hex digits.
    EXPECT_EQ(ToHex(TripleDes::CbcEncrypt(key3, iv, plain)),
              "05ea476fba004f2417a36a5c645d1e7748fefeb080567aed");
    EXPECT_EQ(ToHex(TripleDes::CbcEncrypt(key2, iv, plain)),
              "2ad3583fa39ac82cc0915f0f2d933349a7aa4259f28524c4");
    EXPECT_EQ(engine::BytesToString(
                  TripleDes::CbcDecrypt(key2, iv, TripleDes::CbcEncrypt(key2, iv, plain))),
              "hello triple des");
    // A single 8-byte DES key is refused, and so is an IV of the AES block size.
    EXPECT_THROW(TripleDes::CbcEncrypt(Bytes(8, 1), iv, plain), CryptoError);
    EXPECT_THROW(TripleDes::CbcEncrypt(key2, Bytes(16, 0), plain), CryptoError);
}

TEST(Digest, MatchesPublishedValues) {
    EXPECT_EQ(ToHex(Digest::Md5(std::string_view(""))), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Digest::Md5(std::string_view("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Digest::Sha256(std::string_view("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // PBKDF2-HMAC-SHA1 vectors of RFC 6070.
    EXPECT_EQ(ToHex(Digest::Pbkdf2(AsBytes("password"), AsBytes("salt"), 1, 20)),
              "0c60c80f961f0e71f3a9b524af6012062fe037a6");
    // Only the iteration count differs from the call before, yet the whole key changes. The last
    // argument is the output length in bytes.
    EXPECT_EQ(ToHex(Digest::Pbkdf2(AsBytes("password"), AsBytes("salt"), 4096, 20)),
              "4b007901b765489abead49d926f721d065a429c1");
    EXPECT_THROW(Digest::Pbkdf2(AsBytes("p"), AsBytes("s"), 0, 16), CryptoError);
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
        EXPECT_EQ(engine::BytesToString(Base64::Decode(encoded)), plain);
    }
    // Covers the two symbols outside letters and digits: the bits 111110 111111 1111(00) are 62,
    // 63 and 60, which encode as +, / and 8.
    EXPECT_EQ(Base64::Encode(Bytes{0xfb, 0xff}), "+/8=");
}

TEST(Base64, RejectsMalformedText) {
    // In turn: a short group, a character outside the alphabet, too much padding, padding before
    // the end, an inner space, a trailing newline and leading padding. Whitespace is not skipped.
    for (const char* bad : {"Zg=", "Zm9v!AAA", "Z===", "Zg==Zg==", "Zm 9v", "Zm9v\n", "=AAA"})
        EXPECT_THROW(Base64::Decode(bad), CryptoError) << bad;
}

TEST(Hex, BothCasesAndStrictDecoding) {
    const Bytes b = {0x00, 0xab, 0x7f, 0xff};
    EXPECT_EQ(Hex::Encode(b), "00ab7fff");
    EXPECT_EQ(Hex::Encode(b, true), "00AB7FFF");
    EXPECT_EQ(Hex::Decode("00AB7fFf"), b);
    EXPECT_THROW(Hex::Decode("abc"), CryptoError);
    // The length is even here, so the characters themselves must be what is refused.
    EXPECT_THROW(Hex::Decode("zz"), CryptoError);
}

TEST(SecureRandom, GivesTheAskedCountAndDiffersBetweenDraws) {
    EXPECT_TRUE(engine::SecureRandom::Generate(0).empty());
    const Bytes a = engine::SecureRandom::Generate(32);
    EXPECT_EQ(a.size(), 32u);
    // Two equal 32-byte draws have odds of 1 in 2^256, so a match means the generator repeats
    // itself.
    EXPECT_NE(a, engine::SecureRandom::Generate(32));
}

}  // namespace
