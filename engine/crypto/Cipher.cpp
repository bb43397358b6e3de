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

[[noreturn]] void Fail(const std::string& what) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) throw CryptoError(what);
    char buf[256];
    ERR_error_string_n(code, buf, sizeof buf);
    throw CryptoError(what + ": " + buf);
}

const EVP_CIPHER* AesCbc(std::size_t keySize) {
    switch (keySize) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw CryptoError("AES key must be 16, 24 or 32 bytes, not " + std::to_string(keySize));
    }
}

const EVP_CIPHER* DesEdeCbc(std::size_t keySize) {
    switch (keySize) {
        case 16:
            return EVP_des_ede_cbc();
        case 24:
            return EVP_des_ede3_cbc();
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
    Bytes data(input.begin(), input.end());
    if (padding == CipherPadding::Zeros && encrypt && data.size() % blockSize != 0)
        data.resize((data.size() / blockSize + 1) * blockSize, 0);
    if (padding != CipherPadding::Pkcs7 && data.size() % blockSize != 0)
        throw CryptoError("data is not a whole number of cipher blocks");

    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) Fail("cipher context");
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        Fail("cipher init");
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding == CipherPadding::Pkcs7 ? 1 : 0);

    Bytes out(data.size() + blockSize);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(),
                         static_cast<int>(data.size())) != 1)
        Fail(encrypt ? "encrypt" : "decrypt");
    int tail = 0;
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
