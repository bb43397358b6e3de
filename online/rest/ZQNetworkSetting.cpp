/*
 * Keeps one settings object for the process, loaded on demand and dropped by Unload, and builds
 * the server's base address from it.
 */
#include "online/rest/ZQNetworkSetting.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace ZQFramework::HttpClient {
namespace {

std::unique_ptr<ZQNetworkSetting>& Loaded() {
    static std::unique_ptr<ZQNetworkSetting> instance;
    return instance;
}

}  // namespace

ZQNetworkSetting ZQNetworkSetting::FromJson(const std::string& text) {
    std::vector<std::string> warnings;
    ZQNetworkSetting s = ReadJson(text, warnings);
    for (const std::string& warning : warnings)
        engine::Log::Warning(warning);
    return s;
}

// The reference points into the shared holder, so it must not be kept across Unload.
ZQNetworkSetting& ZQNetworkSetting::Instance() {
    auto& loaded = Loaded();
    if (!loaded) {
        const auto text = engine::Resources::LoadText(SETTING_ASSET_NAME);
        if (!text) engine::Log::Error("here");
        // Empty settings are stored as well, so a missing resource is not looked up again until
        // Unload.
        loaded = std::make_unique<ZQNetworkSetting>(text ? FromJson(*text) : ZQNetworkSetting{});
    }
    return *loaded;
}

void ZQNetworkSetting::Unload() {
    Loaded().reset();
}

std::string ZQNetworkSetting::ServerOf() const {
    // Port 8080 with version "v1" ends the address in ":8080/v1/"; without a version it ends in
    // ":8080/".
    std::string url = ApiProtocol() + "://" + apiHost + ":" + std::to_string(apiPort) + "/";
    if (!apiVersion.empty()) url += apiVersion + "/";
    return url;
}

std::string ZQNetworkSetting::ApiServer() {
    return Instance().ServerOf();
}

}  // namespace ZQFramework::HttpClient
