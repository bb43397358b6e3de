/*
 * Flattens the top-level JSON object into a map of texts.
 */
#include "engine/services/RemoteConfigJson.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::string MemberText(const nlohmann::json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_null()) return "";
    // Gives 3 as "3" and true as "true".
    return j.dump();
}

}  // namespace

std::optional<RemoteConfigTexts> ReadRemoteConfigTexts(std::string_view text) {
    // With exceptions off, bad input yields a discarded value, which the object check also
    // refuses.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    RemoteConfigTexts out;
    for (const auto& [key, value] : json.items())
        out[key] = MemberText(value);
    return out;
}

}  // namespace engine
