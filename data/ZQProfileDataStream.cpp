/*
 * Passes texts through encryption on their way to and from a store that the subclass chooses. Set
 * encrypts and hands the result to the virtual RawSet; Get takes the text from RawGet and decrypts
 * it unless it is the default. One subclass writes to PlayerPrefs and needs Flush to save, the
 * other keeps maps in memory.
 */
#include "data/ZQProfileDataStream.h"

#include <exception>

#include "app/SystemHelper.h"
#include "data/Encryption.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

void ZQProfileDataStream::Set(const std::string& key, std::string_view value) {
    RawSet(key, Encrypt(value));
}

std::optional<std::string> ZQProfileDataStream::Get(const std::string& key,
                                                    const std::string& defaultValue) {
    std::string raw = RawGet(key, defaultValue);
    // RawGet answers a missing key with the default, which was never encrypted and would fail to
    // decrypt. For an unset key with default "0", "0" comes back as it is.
    if (raw == defaultValue) return raw;
    return Decrypt(raw);
}

std::string ZQProfileDataStream::Encrypt(std::string_view value) {
    try {
        // Decrypt must use the same device id, or the text cannot be read back.
        return Encryption::EncryptWithChecksum(value, SystemHelper::deviceUniqueID());
    } catch (const std::exception& e) {
        // An encryption error ends here as a log line and an empty text; Set's caller sees no
        // exception.
        engine::Log::Info(e.what());
        return "";
    }
}

std::optional<std::string> ZQProfileDataStream::Decrypt(std::string_view value) {
    // Damage that the cipher library notices is logged (at info) inside DecryptWithChecksum;
    // a checksum that does not match is quiet.
    std::optional<std::string> result;
    if (!Encryption::DecryptWithChecksum(value, SystemHelper::deviceUniqueID(), result))
        return std::nullopt;
    return result;
}

void ZQProfileDataStream_Internal::RawSet(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
    // Marks the store for Flush, so ten writes in a row cost one Save.
    hasChanged_ = true;
}

std::string ZQProfileDataStream_Internal::RawGet(const std::string& key,
                                                 const std::string& defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void ZQProfileDataStream_Internal::Flush() {
    if (hasChanged_) engine::PlayerPrefs::Save();
    hasChanged_ = false;
}

void ZQProfileDataStream_Network::RawSet(const std::string& key, const std::string& value) {
    rawData_[key] = value;
    // rawData_ serves reads, while dataChanged_ holds the latest value of each key written.
    dataChanged_[key] = value;
}

std::string ZQProfileDataStream_Network::RawGet(const std::string& key,
                                                const std::string& defaultValue) {
    const auto it = rawData_.find(key);
    if (it == rawData_.end()) return Read(key, defaultValue);
    Flush();
    return it->second;
}

std::string ZQProfileDataStream_Network::Read(const std::string& key,
                                              const std::string& defaultValue) {
    // Goes into rawData_ alone: reading a missing key does not count as a change.
    rawData_[key] = defaultValue;
    return defaultValue;
}

void ZQProfileDataStream_Network::OnFlushCallback(int resultCode) {
    if (resultCode == 0) dataChanged_.clear();
}
