/*
 * Computes digests and PBKDF2 keys with OpenSSL's one-call functions, both choosing their
 * algorithm through Md and throwing CryptoError on failure.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>

namespace engine {
namespace {

const EVP_MD* Md(DigestKind kind) {
    switch (kind) {
        case DigestKind::Md5:
            return EVP_md5();
        case DigestKind::Sha1:
            return EVP_sha1();
        case DigestKind::Sha256:
            return EVP_sha256();
    }
    // Reached only by a value cast from outside the enum, as each named kind returns above.
    throw CryptoError("unknown digest");
}

}  // namespace

Bytes Digest::Hash(DigestKind kind, ByteView data) {
    // Sized for the largest digest OpenSSL supports, then cut to the length it reports: 32 bytes
    // for SHA-256, 16 for MD5.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, Md(kind), nullptr) != 1)
        throw CryptoError("digest failed");
    out.resize(size);
    return out;
}

Bytes Digest::Pbkdf2(ByteView password, ByteView salt, int iterations, std::size_t length,
                     DigestKind hmac) {
    if (iterations < 1) throw CryptoError("PBKDF2 needs at least one iteration");
    Bytes out(length);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()),
                          static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, Md(hmac),
                          static_cast<int>(length), out.data()) != 1)
        throw CryptoError("PBKDF2 failed");
    return out;
}

}  // namespace engine
