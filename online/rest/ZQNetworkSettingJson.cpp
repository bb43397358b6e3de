// Reads the settings resource's JSON; apart from ZQNetworkSetting.cpp so that the unit which
// logs does not compile the JSON library.
#include "online/rest/ZQNetworkSetting.h"

#include <nlohmann/json.hpp>

namespace ZQFramework::HttpClient {
namespace {

template <typename T>
void ReadMember(const nlohmann::json& json, const char* name, T& field,
                std::vector<std::string>& warnings) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    try {
        field = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        warnings.push_back(std::string("ZQNetworkSettings: member ") + name +
                           " has the wrong type; ignored");
    }
}

}  // namespace

ZQNetworkSetting ZQNetworkSetting::ReadJson(const std::string& text,
                                            std::vector<std::string>& warnings) {
    ZQNetworkSetting s;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        warnings.push_back("ZQNetworkSettings: not a JSON object; using empty settings");
        return s;
    }
    std::string env;
    ReadMember(json, "apiEnv", env, warnings);
    if (!env.empty()) {
        if (const auto mode = engine::EnumTryParse<EnvironmentMode>(env)) {
            s.apiEnv = *mode;
        } else {
            warnings.push_back("ZQNetworkSettings: unknown apiEnv " + env);
        }
    }
    ReadMember(json, "apiHost", s.apiHost, warnings);
    ReadMember(json, "apiPort", s.apiPort, warnings);
    ReadMember(json, "apiVersion", s.apiVersion, warnings);
    ReadMember(json, "apiIsSecure", s.apiIsSecure, warnings);
    return s;
}

}  // namespace ZQFramework::HttpClient
