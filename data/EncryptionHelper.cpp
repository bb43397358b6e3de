/*
 * Encrypts a text under a password from the credential store and returns cipher text and IV, both
 * as Base64. The shorter overload only adds a random IV and calls the longer one, where key choice
 * and failure handling take place.
 */
#include "data/EncryptionHelper.h"

#include "engine/core/Log.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/storage/CredentialStore.h"

std::optional<EncryptionHelper::EncryptOutput> EncryptionHelper::Encrypt(std::string_view toEncrypt,
                                                                         bool useHashing) {
    return Encrypt(toEncrypt, useHashing,
                   engine::SecureRandom::Generate(engine::TripleDes::kBlockSize));
}

std::optional<EncryptionHelper::EncryptOutput> EncryptionHelper::Encrypt(std::string_view toEncrypt,
                                                                         bool useHashing,
                                                                         engine::ByteView iv) {
    const auto password = engine::CredentialStore::Get(kKeySetting);
    // An empty password counts as missing, so hashing cannot turn it into a usable key.
    if (!password || password->empty()) {
        engine::Log::Errorf("EncryptionHelper: setting \"{}\" is missing; nothing encrypted",
                            kKeySetting);
        return std::nullopt;
    }
    // MD5 gives 16 bytes for a password of any length. Without hashing the password's length is
    // the key length, and a CryptoError over it is caught below.
    const engine::Bytes key = useHashing ? engine::Digest::Md5(*password)
                                         : engine::Bytes(password->begin(), password->end());
    try {
        const engine::Bytes cipher =
            engine::TripleDes::CbcEncrypt(key, iv, engine::AsBytes(toEncrypt));
        // The IV goes out with the cipher text because decryption needs the same one.
        return EncryptOutput(engine::Base64::Encode(cipher), engine::Base64::Encode(iv));
    } catch (const engine::CryptoError& e) {
        // The reason names sizes only, never the key.
        engine::Log::Errorf("EncryptionHelper: {}; nothing encrypted", e.what());
        return std::nullopt;
    }
}
