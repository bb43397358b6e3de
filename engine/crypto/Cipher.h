#pragma once
// Block ciphers in CBC mode on OpenSSL. Keys and IVs are used exactly as given: a size the
// cipher does not take is an error, never silently cut or padded.
#include "engine/crypto/Bytes.h"

namespace engine {

enum class CipherPadding {
    Pkcs7,
    // Encrypt fills the last block with zero bytes (nothing when the data already ends on a
    // block); decrypt leaves every byte, so the caller strips what it knows to be filler.
    Zeros,
    // The data must be a whole number of blocks.
    None,
};

class Aes {
  public:
    static constexpr std::size_t kBlockSize = 16;
    // key: 16, 24 or 32 bytes (AES-128/192/256); iv: 16 bytes.
    static Bytes CbcEncrypt(ByteView key, ByteView iv, ByteView plain,
                            CipherPadding padding = CipherPadding::Pkcs7);
    static Bytes CbcDecrypt(ByteView key, ByteView iv, ByteView cipher,
                            CipherPadding padding = CipherPadding::Pkcs7);
    static bool IsValidKeySize(std::size_t size) { return size == 16 || size == 24 || size == 32; }
};

class TripleDes {
  public:
    static constexpr std::size_t kBlockSize = 8;
    // key: 16 bytes (two-key) or 24 bytes (three-key); iv: 8 bytes.
    static Bytes CbcEncrypt(ByteView key, ByteView iv, ByteView plain,
                            CipherPadding padding = CipherPadding::Pkcs7);
    static Bytes CbcDecrypt(ByteView key, ByteView iv, ByteView cipher,
                            CipherPadding padding = CipherPadding::Pkcs7);
};

}  // namespace engine
