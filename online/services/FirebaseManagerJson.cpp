// The data map's JSON text for log lines; apart from FirebaseManager.cpp so that the unit
// which logs does not compile the JSON library.
#include "online/services/FirebaseManager.h"

#include <nlohmann/json.hpp>

std::string FirebaseManager::DataText(const DataMap& data) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : data)
        j[k] = v;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
