#pragma once
// Deployment settings a booted test game needs (backend address, message key and IV): test
// values written to the test world's credentials file, unrelated to any deployment's.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/CredentialStore.h"
#include "engine/storage/Files.h"

namespace assets_test {

inline void UseDeploymentSettings() {
    const auto file = engine::CredentialStore::DefaultFile();
    engine::Files::WriteAllTextAtomic(file,
                                      nlohmann::json{
                                          {"Backend.Server.TEST", "127.0.0.1"},
                                          {"Backend.EncryptKey", std::string(32, 'k')},
                                          {"Backend.EncryptIV", std::string(16, 'v')},
                                      }
                                          .dump());
    engine::CredentialStore::Load(file);
}

}  // namespace assets_test
