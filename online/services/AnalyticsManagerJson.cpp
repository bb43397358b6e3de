/*
 * Builds the one-line JSON text that carries a user's custom properties, wrapped with the user id
 * in a one-element array.
 */
#include "online/services/AnalyticsManagerJson.h"

#include <nlohmann/json.hpp>

std::string UserPropertiesData(std::string_view uid,
                               const std::map<std::string, std::string>& props) {
    // Created as an object so that an empty map gives {} and not null.
    nlohmann::json custom = nlohmann::json::object();
    for (const auto& [key, value] : props)
        custom[key] = value;
    const nlohmann::json data =
        nlohmann::json::array({{{"user_unique_id", uid}, {"custom_data", custom}}});
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
