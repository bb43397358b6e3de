#pragma once
// Test values for the cipher settings, written to the test world's credentials file. They
// have nothing to do with any deployment's values.
#include <string>

#include <nlohmann/json.hpp>

#include "data/EncryptionHelper.h"
#include "data/TextFileUtils.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Files.h"

namespace cipher_test {

inline const std::string kPasswordHash = "pass-word1";
inline const std::string kSaltKey = "salt-value";
inline const std::string kVIKey = "iv-0123456789abc";
inline const std::string kTripleDesKey = "3des-key-16chars";

// Loads the given settings (all four by default) from <data folder>/credentials.json.
inline void UseSettings(nlohmann::json settings = {
                            {TextFileUtils::kPasswordHashSetting, kPasswordHash},
                            {TextFileUtils::kSaltKeySetting, kSaltKey},
                            {TextFileUtils::kVIKeySetting, kVIKey},
                            {EncryptionHelper::kKeySetting, kTripleDesKey}}) {
    const auto file = engine::CredentialStore::DefaultFile();
    engine::Files::WriteAllTextAtomic(file, settings.dump());
    engine::CredentialStore::Load(file);
}

}  // namespace cipher_test
