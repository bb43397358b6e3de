#pragma once
// Message digests and password-based key derivation on OpenSSL.
#include "engine/crypto/Bytes.h"

namespace engine {

enum class DigestKind { Md5, Sha1, Sha256 };

class Digest {
  public:
    static Bytes Hash(DigestKind kind, ByteView data);
    static Bytes Md5(ByteView data) { return Hash(DigestKind::Md5, data); }
    static Bytes Sha256(ByteView data) { return Hash(DigestKind::Sha256, data); }
    static Bytes Md5(std::string_view text) { return Md5(AsBytes(text)); }
    static Bytes Sha256(std::string_view text) { return Sha256(AsBytes(text)); }

    // PBKDF2 with HMAC over the given digest (SHA-1 is the classic RFC 2898 choice).
    static Bytes Pbkdf2(ByteView password, ByteView salt, int iterations, std::size_t length,
                        DigestKind hmac = DigestKind::Sha1);
};

}  // namespace engine
