// Reads the settings resource's JSON; apart from ZQNetworkSetting.cpp so that the unit which
// logs does not compile the JSON library.
#include "online/rest/ZQNetworkSetting.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace ZQFramework::HttpClient {
namespace {

// Copies one member into `field`. A missing or null member leaves the default silently; one that
// does not convert leaves it with a warning, because get throws before the assignment takes place.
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

// A port is a whole number from 1 to 65535; anything else keeps the default.
void ReadPort(const nlohmann::json& json, int& port, std::vector<std::string>& warnings) {
    const auto it = json.find("apiPort");
    if (it == json.end() || it->is_null()) return;
    if (!it->is_number()) {
        warnings.push_back("ZQNetworkSettings: member apiPort has the wrong type; ignored");
        return;
    }
    const double value = it->get<double>();
    // 8080.0 is accepted as 8080, while 80.5 fails the floor test and 70000 the range test. Both
    // tests come before the cast, so a number too large for an int never reaches it.
    if (!(value >= 1 && value <= 65535) || value != std::floor(value)) {
        warnings.push_back("ZQNetworkSettings: member apiPort " + it->dump() +
                           " is not a port (a whole number from 1 to 65535); ignored");
        return;
    }
    port = static_cast<int>(value);
}

}  // namespace

ZQNetworkSetting ZQNetworkSetting::ReadJson(const std::string& text,
                                            std::vector<std::string>& warnings) {
    ZQNetworkSetting s;
    // The false turns parse exceptions off: malformed text gives a discarded value, which is not
    // an object and so ends in the warning below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        warnings.push_back("ZQNetworkSettings: not a JSON object; using empty settings");
        return s;
    }
    std::string env;
    ReadMember(json, "apiEnv", env, warnings);
    // An empty text keeps NONE without a warning; an unknown name keeps it with one.
    if (!env.empty()) {
        if (const auto mode = engine::EnumTryParse<EnvironmentMode>(env)) {
            s.apiEnv = *mode;
        } else {
            warnings.push_back("ZQNetworkSettings: unknown apiEnv " + env);
        }
    }
    // Members are read independently, so a bad one costs its own field and the rest still load.
    ReadMember(json, "apiHost", s.apiHost, warnings);
    ReadPort(json, s.apiPort, warnings);
    ReadMember(json, "apiVersion", s.apiVersion, warnings);
    // Needs a JSON boolean: 1 or "true" is warned about and the protocol stays http.
    ReadMember(json, "apiIsSecure", s.apiIsSecure, warnings);
    return s;
}

}  // namespace ZQFramework::HttpClient
