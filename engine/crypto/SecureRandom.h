#pragma once
// Cryptographically strong random bytes (IVs, salts, tokens).
#include "engine/crypto/Bytes.h"

namespace engine {

class SecureRandom {
  public:
    static Bytes Generate(std::size_t count);
};

}  // namespace engine
