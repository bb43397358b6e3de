/*
 * Encrypts and decrypts byte buffers with AES or Triple DES in CBC mode through OpenSSL. The
 * public methods choose an algorithm from the key's length, then hand everything to Run, which
 * checks the IV and data sizes, drives one OpenSSL context through init, update and final, and
 * trims the output to the bytes written. Each call has its own context, so the fetched cipher
 * objects are the only state kept between calls. Errors leave as CryptoError, with OpenSSL's
 * reason added when it has one.
 */
#include "engine/crypto/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <string>

namespace engine {
namespace {

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// Reports the oldest entry of OpenSSL's error queue and empties the rest, so that a later failure
// does not pick up a stale reason. With an empty queue, the message is the given text alone.
[[noreturn]] void Fail(const std::string& what) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) throw CryptoError(what);
    char buf[256];
    ERR_error_string_n(code, buf, sizeof buf);
    throw CryptoError(what + ": " + buf);
}

// Fetched once: an implicit fetch on every call costs more than encrypting a short text.
const EVP_CIPHER* Fetched(const char* name) {
    const EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
    if (!cipher) Fail(std::string("cipher ") + name + " unavailable");
    return cipher;
}

const EVP_CIPHER* AesCbc(std::size_t keySize) {
    // The first call fetches all three, whatever key size it asks for. If a fetch throws, that
    // static stays uninitialised and the next call tries again.
    static const EVP_CIPHER* const aes128 = Fetched("AES-128-CBC");
    static const EVP_CIPHER* const aes192 = Fetched("AES-192-CBC");
    static const EVP_CIPHER* const aes256 = Fetched("AES-256-CBC");
    switch (keySize) {
        case 16:
            return aes128;
        case 24:
            return aes192;
        case 32:
            return aes256;
        default:
            throw CryptoError("AES key must be 16, 24 or 32 bytes, not " + std::to_string(keySize));
    }
}

const EVP_CIPHER* DesEdeCbc(std::size_t keySize) {
    static const EVP_CIPHER* const twoKey = Fetched("DES-EDE-CBC");
    static const EVP_CIPHER* const threeKey = Fetched("DES-EDE3-CBC");
    switch (keySize) {
        case 16:
            return twoKey;
        case 24:
            return threeKey;
        default:
            throw CryptoError("Triple DES key must be 16 or 24 bytes, not " +
                              std::to_string(keySize));
    }
}

Bytes Run(const EVP_CIPHER* cipher, std::size_t blockSize, ByteView key, ByteView iv,
          ByteView input, CipherPadding padding, bool encrypt) {
    if (iv.size() != blockSize)
        throw CryptoError("IV must be " + std::to_string(blockSize) + " bytes, not " +
                          std::to_string(iv.size()));
    // Only zero padding needs a copy of the input; the other modes read it in place.
    Bytes padded;
    ByteView data = input;
    // With 16-byte blocks, 20 bytes of input give (20 / 16 + 1) * 16 = 32, so 12 zero bytes are
    // added. Empty input counts as aligned and stays empty.
    if (padding == CipherPadding::Zeros && encrypt && input.size() % blockSize != 0) {
        padded.assign(input.begin(), input.end());
        padded.resize((input.size() / blockSize + 1) * blockSize, 0);
        data = padded;
    }
    // This catches partial blocks for None in both directions and for Zeros when decrypting. With
    // Pkcs7 a partial block is legal plaintext, and bad ciphertext is left for the final step to
    // reject.
    if (padding != CipherPadding::Pkcs7 && data.size() % blockSize != 0)
        throw CryptoError("data is not a whole number of cipher blocks");

    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) Fail("cipher context");
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        Fail("cipher init");
    // OpenSSL pads by default, so the other modes must switch it off, and only once init has set
    // the context up.
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding == CipherPadding::Pkcs7 ? 1 : 0);

    // PKCS#7 adds a whole block to aligned data: 32 bytes of AES plaintext become 48.
    Bytes out(data.size() + blockSize);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(),
                         static_cast<int>(data.size())) != 1)
        Fail(encrypt ? "encrypt" : "decrypt");
    int tail = 0;
    // Padding is checked here when decrypting with Pkcs7. In the other modes a wrong key raises no
    // error and just yields wrong bytes.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        Fail(encrypt ? "encrypt" : "bad padding or wrong key");
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace

Bytes Aes::CbcEncrypt(ByteView key, ByteView iv, ByteView plain, CipherPadding padding) {
    return Run(AesCbc(key.size()), kBlockSize, key, iv, plain, padding, true);
}

Bytes Aes::CbcDecrypt(ByteView key, ByteView iv, ByteView cipher, CipherPadding padding) {
    return Run(AesCbc(key.size()), kBlockSize, key, iv, cipher, padding, false);
}

Bytes TripleDes::CbcEncrypt(ByteView key, ByteView iv, ByteView plain, CipherPadding padding) {
    return Run(DesEdeCbc(key.size()), kBlockSize, key, iv, plain, padding, true);
}

Bytes TripleDes::CbcDecrypt(ByteView key, ByteView iv, ByteView cipher, CipherPadding padding) {
    return Run(DesEdeCbc(key.size()), kBlockSize, key, iv, cipher, padding, false);
}

}  // namespace engine
