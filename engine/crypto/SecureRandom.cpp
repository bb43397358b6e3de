/*
 * Has OpenSSL fill a new buffer and throws if that fails; a count of zero skips the library call.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/rand.h>

namespace engine {

Bytes SecureRandom::Generate(std::size_t count) {
    Bytes out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        throw CryptoError("random bytes unavailable");
    return out;
}

}  // namespace engine
