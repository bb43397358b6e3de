// Encoding and encrypting a profile upload, beside bare OpenSSL encrypting the same bytes.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "online/messages/MessageManager.h"
#include "online/messages/UserInfoMessages.h"

namespace {

// Bench values only; the real key and IV are deployment settings.
const std::string kKey = "0123456789abcdef";
// Sixteen characters, as is kKey: AES-128-CBC reads 16 bytes of each through a bare pointer and is
// given no length.
const std::string kIv = "fedcba9876543210";

// Builds the same request on each call, so both benchmarks work on equal content.
UpdateUserInfoRequest MakeUpload() {
    BaseRequest::SetDeviceIdentifier("5f2c9a7e0b3d4e61a8c7b2d9e0f14a3b");
    StageMap stages;
    // Stage values run from 1037 for stage 1 to 2480 for stage 40.
    for (int i = 1; i <= 40; ++i)
        stages[i] = StageInfo(i, 1000 + 37 * i);
    AchievementMap achievements;
    for (int i = 1; i <= 12; ++i)
        achievements[i] = AchievmentInfo(i, i * 3, i % 2 == 0, i % 3 == 0);
    InventoryMap items;
    for (const char* id :
         {"UserItem_Coin", "UserItem_Stamina", "BombShield", "Booster_Frozen", "Booster_Frenzy"})
        items[id] = InventoryInfo(id, 3);
    return UpdateUserInfoRequest(12345, achievements, stages, 39, items, "2026-01-01");
}

// AES-128-CBC with PKCS7 and Base64, straight on OpenSSL.
std::string EncryptBare(const std::string& plain) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    // PKCS7 adds 1 to 16 bytes, so 16 spare bytes are enough: 20 bytes of text become 32, inside a
    // buffer of 36.
    std::vector<unsigned char> cipher(plain.size() + 16);
    int n = 0;
    int tail = 0;
    EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                       reinterpret_cast<const unsigned char*>(kKey.data()),
                       reinterpret_cast<const unsigned char*>(kIv.data()));
    EVP_EncryptUpdate(ctx.get(), cipher.data(), &n,
                      reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    // Writes the padded last block right after the n bytes from the update. For 20 bytes of text,
    // n is 16 and tail is 16.
    EVP_EncryptFinal_ex(ctx.get(), cipher.data() + n, &tail);
    // Base64 gives 4 characters for each 3 bytes begun, and EVP_EncodeBlock also writes a closing
    // NUL. For 32 bytes that is 44 + 1 = 45; its return value leaves out the NUL, so the resize
    // trims the string to 44.
    std::string out(4 * ((n + tail + 2) / 3) + 1, '\0');
    out.resize(static_cast<std::size_t>(
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), cipher.data(), n + tail)));
    return out;
}

// The request is built before the loop, so only Encode is timed.
void BM_EncodeEncryptedUpload(benchmark::State& state) {
    const UpdateUserInfoRequest upload = MakeUpload();
    for (auto _ : state)
        benchmark::DoNotOptimize(MessageManager::Encode(upload, true, kKey, kIv));
}
BENCHMARK(BM_EncodeEncryptedUpload);

// Baseline: the same two plain texts (type name and request object), encrypted bare.
void BM_OpensslEncryptSameBytes(benchmark::State& state) {
    const UpdateUserInfoRequest upload = MakeUpload();
    // Both texts are made before timing, so the baseline holds no JSON work, only the cipher, its
    // context and the Base64.
    const std::string typeName(upload.TypeName());
    const std::string object = upload.ToJsonText();
    for (auto _ : state) {
        // Two separate calls, so each text gets its own context, padding and Base64 string.
        benchmark::DoNotOptimize(EncryptBare(typeName));
        benchmark::DoNotOptimize(EncryptBare(object));
    }
}
BENCHMARK(BM_OpensslEncryptSameBytes);

}  // namespace
