#pragma once
// Where the REST family's server is: the settings resource "ZQNetworkSettings" (a JSON data
// file under the resource root), loaded on first use.
#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace ZQFramework::HttpClient {

class ZQNetworkSetting {
  public:
    ENGINE_NESTED_ENUM(EnvironmentMode, int, NONE = 0, LOCAL = 1, DEV = 2, REAL = 3, OTHER = 4)

    static constexpr const char* PROTOCOL_HTTPS = "https";
    static constexpr const char* PROTOCOL_HTTP = "http";
    static constexpr const char* SETTING_ASSET_NAME = "ZQNetworkSettings";
    static constexpr const char* SETTING_ASSET_PATH = "Resources";
    static constexpr const char* SETTING_ASSET_EXTENSION = ".asset";

    EnvironmentMode apiEnv = EnvironmentMode::NONE;
    std::string apiHost;
    int apiPort = 0;
    std::string apiVersion;
    bool apiIsSecure = false;

    // The loaded settings; a missing resource gives empty settings and the error "here". The
    // settings may be changed in place (tests point them at a loopback server).
    static ZQNetworkSetting& Instance();
    // Forgets the loaded settings; the next Instance loads the resource again.
    static void Unload();
    // Reads settings from the resource's JSON text; unknown or ill-typed members are left at
    // their defaults with a warning.
    static ZQNetworkSetting FromJson(const std::string& text);

    std::string ApiProtocol() const { return apiIsSecure ? PROTOCOL_HTTPS : PROTOCOL_HTTP; }
    // "{protocol}://{host}:{port}/", with "{version}/" after it when there is a version.
    static std::string ApiServer();
    std::string ServerOf() const;

  private:
    // FromJson without its log: the warnings come back in order.
    static ZQNetworkSetting ReadJson(const std::string& text, std::vector<std::string>& warnings);
};

}  // namespace ZQFramework::HttpClient
