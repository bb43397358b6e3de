/*
 * Keeps texts in the persistent data folder, plain or encrypted, and fetches one over HTTP. The
 * encrypted file pair is built on the cipher pair: writing turns the text into AES-CBC blocks,
 * then Base64, then one length-prefixed string, and reading undoes these steps in reverse. The
 * cipher settings are loaded afresh for each call, so no call has to come first, but a file gives
 * its text back only under the settings it was written with. File failures come back as false or
 * an empty optional, download failures through the callback.
 */
#include "data/TextFileUtils.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/net/HttpClient.h"
#include "engine/core/Paths.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Files.h"

namespace {

struct FileCipher {
    engine::Bytes key;
    engine::Bytes iv;
};

// The cast matters where char is signed: a byte of 0x80 or above would be negative there and pass
// the comparison.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Read on every use, so the key material never sits in a static; names only in the log.
std::optional<FileCipher> LoadFileCipher() {
    const auto password = engine::CredentialStore::Get(TextFileUtils::kPasswordHashSetting);
    const auto salt = engine::CredentialStore::Get(TextFileUtils::kSaltKeySetting);
    const auto vi = engine::CredentialStore::Get(TextFileUtils::kVIKeySetting);
    if (!password || !salt || !vi) {
        engine::Log::Errorf(
            "TextFileUtils: settings \"{}\", \"{}\" and \"{}\" are needed; "
            "encrypted files are off",
            TextFileUtils::kPasswordHashSetting, TextFileUtils::kSaltKeySetting,
            TextFileUtils::kVIKeySetting);
        return std::nullopt;
    }
    // The size counts bytes; with the ASCII test beside it, 16 bytes are also 16 characters.
    if (!IsAscii(*salt) || !IsAscii(*vi) || vi->size() != engine::Aes::kBlockSize) {
        engine::Log::Errorf(
            "TextFileUtils: \"{}\" must be ASCII and \"{}\" 16 ASCII characters; "
            "encrypted files are off",
            TextFileUtils::kSaltKeySetting, TextFileUtils::kVIKeySetting);
        return std::nullopt;
    }
    FileCipher c;
    // The 32 bytes asked for make this an AES-256 key. Another length, round count or digest gives
    // a different key, and files already written would no longer decrypt to their text.
    c.key = engine::Digest::Pbkdf2(engine::AsBytes(*password), engine::AsBytes(*salt),
                                   TextFileUtils::kIterations, 32, engine::DigestKind::Sha1);
    // The characters themselves are the IV bytes; the setting is not decoded from hex or Base64.
    c.iv.assign(vi->begin(), vi->end());
    return c;
}

// The extension keeps the two kinds apart: "notes" becomes "notes.txt" or "notes.data", so both
// can exist under one name.
std::optional<std::filesystem::path> FilePath(std::string_view file, std::string_view extension) {
    if (file.empty()) {
        engine::Log::Warning("TextFileUtils: empty file name");
        return std::nullopt;
    }
    std::string name(file);
    name += extension;
    return engine::Paths::PersistentData(name);
}

}  // namespace

std::optional<std::string> TextFileUtils::Encrypt(std::string_view plainText) {
    const auto cipher = LoadFileCipher();
    if (!cipher) return std::nullopt;
    // Padding fills the last 16-byte block: a 20-byte text becomes 32 cipher bytes and 44 Base64
    // characters.
    return engine::Base64::Encode(engine::Aes::CbcEncrypt(
        cipher->key, cipher->iv, engine::AsBytes(plainText), engine::CipherPadding::Zeros));
}

std::optional<std::string> TextFileUtils::Decrypt(std::string_view encryptedText) {
    const auto cipher = LoadFileCipher();
    if (!cipher) return std::nullopt;
    try {
        const engine::Bytes data = engine::Base64::Decode(encryptedText);
        std::string text = engine::BytesToString(
            engine::Aes::CbcDecrypt(cipher->key, cipher->iv, data, engine::CipherPadding::Zeros));
        // A 5-byte text was padded with 11 NULs to fill its block; this drops them.
        while (!text.empty() && text.back() == '\0')
            text.pop_back();
        return text;
    } catch (const engine::CryptoError& e) {
        engine::Log::Warningf("TextFileUtils: cannot decrypt: {}", e.what());
        return std::nullopt;
    }
}

bool TextFileUtils::WriteTextFile(std::string_view file, std::string_view text) {
    const auto path = FilePath(file, ".txt");
    return path && engine::Files::WriteAllTextAtomic(*path, text);
}

std::optional<std::string> TextFileUtils::ReadTextFile(std::string_view file) {
    const auto path = FilePath(file, ".txt");
    if (!path || !engine::Files::Exists(*path)) return std::nullopt;
    return engine::Files::ReadAllText(*path);
}

bool TextFileUtils::WriteBinary(std::string_view file, std::string_view text) {
    const auto path = FilePath(file, ".data");
    if (!path) return false;
    // Encrypting comes before the file is touched, so missing settings leave an earlier file as it
    // was.
    const auto encrypted = Encrypt(text);
    return encrypted && engine::Files::WriteLengthPrefixedString(*path, *encrypted);
}

std::optional<std::string> TextFileUtils::ReadBinary(std::string_view file) {
    const auto path = FilePath(file, ".data");
    if (!path) return std::nullopt;
    const auto encrypted = engine::Files::ReadLengthPrefixedString(*path);
    if (!encrypted) return std::nullopt;
    return Decrypt(*encrypted);
}

// Both parameters are taken by value so that the coroutine frame owns them; references could
// dangle once the caller moves on during the wait.
engine::Routine TextFileUtils::ReadFileFromUrl(std::string url, UrlCallback callback) {
    // Shared with the HTTP callback, which may outlive a stopped routine.
    auto response = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::HttpRequest request;
    request.url = url;
    try {
        engine::World::Current().Service<engine::HttpClient>().SendToMainThread(
            std::move(request), [response](const engine::HttpResponse& r) { *response = r; });
    } catch (const std::invalid_argument& e) {
        // A request refused at once has no response to wait for, so the error is reported here and
        // the routine ends.
        if (callback) callback(std::string(e.what()), std::nullopt);
        co_return;
    }
    // A plain pointer: the frame keeps `response` alive across the wait, and temporaries in a
    // co_await operand must stay trivial to destroy on this compiler.
    const std::optional<engine::HttpResponse>* slot = response.get();
    co_await engine::WaitUntil([slot] { return slot->has_value(); });
    const engine::HttpResponse& r = **response;
    if (!callback) co_return;
    // The status counts only for a completed request, so this test comes first. A 404 then gives
    // "HTTP status 404" and no body, while anything below 400 passes its body on.
    if (!r.completed) {
        callback(r.error.empty() ? std::string("request failed") : r.error, std::nullopt);
    } else if (r.status >= 400) {
        callback("HTTP status " + std::to_string(r.status), std::nullopt);
    } else {
        callback(std::nullopt, r.body);
    }
}
