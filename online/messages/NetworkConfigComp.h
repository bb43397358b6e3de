#pragma once
// The backend settings component: environment, base URL, user agent and the message cipher.
// When its object is created it stays across scene changes, registers with MessageManager
// and picks the base URL of its environment. Server addresses, key and IV are deployment
// settings read through the credential store ("Backend.Server.<ENVIRONMENT>",
// "Backend.Server.Fallback", "Backend.EncryptKey", "Backend.EncryptIV", "Backend.HashKey");
// a key or IV set on the component wins over the setting.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

class NetworkConfigComp : public engine::Behaviour {
  public:
    enum class EnvironmentType { LOCAL = 0, DEV = 1, TEST = 2, REAL = 3, KORVAN = 4 };

    EnvironmentType Environment = EnvironmentType::TEST;
    std::string UserAgent = "client_0.0.1";
    bool UseEncryptMessage = true;
    std::string EncryptKey;
    std::string EncryptIV;
    bool UseHashMessage = false;
    std::string HashKey;

    const std::string& ServerUrl() const { return serverUrl; }
    void SetServerUrl(std::string url) { serverUrl = std::move(url); }

    void Awake() override;

    // The base URL of an environment for a server address ("host", "host:port", or with an
    // explicit "http://" or "https://"); "" when the address is empty or malformed.
    static std::string BaseUrl(EnvironmentType environment, std::string_view address);
    // The deployment setting that holds an environment's server address.
    static std::string AddressSetting(EnvironmentType environment);

  private:
    void LoadCipherSettings(bool backendConfigured);
    std::string serverUrl;
};
