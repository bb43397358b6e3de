// The error texts of failed replies; apart from ZQHttpClientManager.cpp so that the unit
// which logs does not compile the JSON library.
#include "online/rest/ZQHttpClientManager.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "online/transport/JsonDepth.h"

namespace ZQFramework::HttpClient {

std::string ZQHttpClientManager::ErrorOfFailureReply(const std::string& text) {
    Framework::Network::JsonDepth::Check(text, "error reply");
    const auto json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::runtime_error("the error reply is not a JSON object");
    const auto it = json.find("error");
    return it == json.end() || it->is_null() ? ""
           : it->is_string()                 ? it->get<std::string>()
                                             : it->dump();
}

std::string ZQHttpClientManager::ErrorMemberOf(const std::string& error) {
    Framework::Network::JsonDepth::Check(error, "error text");
    const auto json = nlohmann::json::parse(error);
    const auto& member = json.at("error");
    return member.is_string() ? member.get<std::string>() : member.dump();
}

}  // namespace ZQFramework::HttpClient
