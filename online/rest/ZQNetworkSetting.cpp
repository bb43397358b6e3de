#include "online/rest/ZQNetworkSetting.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace ZQFramework::HttpClient {
namespace {

std::unique_ptr<ZQNetworkSetting>& Loaded() {
    static std::unique_ptr<ZQNetworkSetting> instance;
    return instance;
}

template <typename T>
void ReadMember(const nlohmann::json& json, const char* name, T& field) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    try {
        field = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::Log::Warning(std::string("ZQNetworkSettings: member ") + name +
                             " has the wrong type; ignored");
    }
}

}  // namespace

ZQNetworkSetting ZQNetworkSetting::FromJson(const std::string& text) {
    ZQNetworkSetting s;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Warning("ZQNetworkSettings: not a JSON object; using empty settings");
        return s;
    }
    std::string env;
    ReadMember(json, "apiEnv", env);
    if (!env.empty()) {
        if (const auto mode = engine::EnumTryParse<EnvironmentMode>(env)) {
            s.apiEnv = *mode;
        } else {
            engine::Log::Warning("ZQNetworkSettings: unknown apiEnv " + env);
        }
    }
    ReadMember(json, "apiHost", s.apiHost);
    ReadMember(json, "apiPort", s.apiPort);
    ReadMember(json, "apiVersion", s.apiVersion);
    ReadMember(json, "apiIsSecure", s.apiIsSecure);
    return s;
}

ZQNetworkSetting& ZQNetworkSetting::Instance() {
    auto& loaded = Loaded();
    if (!loaded) {
        const auto text = engine::Resources::LoadText(SETTING_ASSET_NAME);
        if (!text) engine::Log::Error("here");
        loaded = std::make_unique<ZQNetworkSetting>(text ? FromJson(*text) : ZQNetworkSetting{});
    }
    return *loaded;
}

void ZQNetworkSetting::Unload() {
    Loaded().reset();
}

std::string ZQNetworkSetting::ServerOf() const {
    std::string url = ApiProtocol() + "://" + apiHost + ":" + std::to_string(apiPort) + "/";
    if (!apiVersion.empty()) url += apiVersion + "/";
    return url;
}

std::string ZQNetworkSetting::ApiServer() {
    return Instance().ServerOf();
}

}  // namespace ZQFramework::HttpClient
