#include "online/rest/ZQHttpRequestBase.h"

#include <nlohmann/json.hpp>

#include <exception>

#include "engine/core/Log.h"
#include "engine/services/WebForm.h"
#include "online/rest/ZQHttpClientManager.h"

namespace ZQFramework::HttpClient {

ZQHttpRequestBase::ZQHttpRequestBase(std::string path, ZQHttpMethod method, bool requireAuthen)
    : HttpMethod(method) {
    if (method == ZQHttpMethod::GET) path += "?";
    basePath_ = path;
    path_ = std::move(path);
    if (!customAccessToken) accessToken = ZQHttpClientManager::Instance()->Token();
}

void ZQHttpRequestBase::AddCustomAcessToken(std::string token) {
    accessToken = std::move(token);
    customAccessToken = true;
}

std::optional<std::string> ZQHttpRequestBase::GetValueAsString(const Json* node) {
    if (!node || node->is_null()) return std::nullopt;
    if (node->is_string()) {
        const auto& text = node->get_ref<const std::string&>();
        if (text.empty()) return std::nullopt;
        return text;
    }
    return node->dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ZQHttpRequestBase::PrepareData() {
    try {
        Json body = Json::object();
        WriteFields(body);
        WriteBaseMembers(body);
        jsonData_ = body.dump(-1, ' ', false, Json::error_handler_t::replace);
        path_ = basePath_;
        if (HttpMethod != ZQHttpMethod::GET) return;
        for (const auto& [name, value] : body.items()) {
            if (const auto text = GetValueAsString(&value)) {
                // Escaped, so a value can never add members or change the path.
                path_ += "&" + engine::WebForm::Escape(name) + "=" + engine::WebForm::Escape(*text);
            } else {
                engine::Log::Error("??? Field Null -> Need check:" + name);
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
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

std::string ZQHttpRequestBase::ToString() const {
    return "[RequestBase: Path=" + path_ + ",Method=" + engine::EnumName(HttpMethod) +
           ",Data=" + jsonData_ + "]";
}

}  // namespace ZQFramework::HttpClient
