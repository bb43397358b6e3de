// The request's JSON body; apart from ZQHttpRequestBase.cpp so that the unit which logs does
// not compile the JSON library.
#include "online/rest/ZQHttpRequestBase.h"

#include <nlohmann/json.hpp>

namespace ZQFramework::HttpClient {

std::optional<std::string> ZQHttpRequestBase::GetValueAsString(const Json* node) {
    // A null member is a field left unset, as good as none; an empty text is a value.
    if (!node || node->is_null()) return std::nullopt;
    if (node->is_string()) return node->get<std::string>();
    return node->dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<std::pair<std::string, std::optional<std::string>>> ZQHttpRequestBase::WriteBody() {
    Json body = Json::object();
    WriteFields(body);
    WriteBaseMembers(body);
    jsonData_ = body.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::vector<std::pair<std::string, std::optional<std::string>>> query;
    if (HttpMethod != ZQHttpMethod::GET) return query;
    for (const auto& [name, value] : body.items())
        query.emplace_back(name, GetValueAsString(&value));
    return query;
}

void ZQHttpRequestBase::WriteBaseMembers(Json& out) const {
    out["HttpMethod"] = static_cast<int>(HttpMethod);
    // The path without its query and the body before this one was made ("" here, so a body
    // never holds an older body), whatever the number of preparations.
    out["Path"] = basePath_;
    out["JsonData"] = "";
    out["customAccessToken"] = customAccessToken;
    out["ignoreRequestError"] = ignoreRequestError;
    // accessToken stays out: the manager sends it in the Authorization header only.
    out["lastLogin"] = lastLogin;
}

}  // namespace ZQFramework::HttpClient
