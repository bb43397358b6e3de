/*
 * Builds a request's path, token copy and query. The constructor fixes the base path and copies
 * the manager's token as it is then, so a token saved later does not change this copy. PrepareData
 * has WriteBody store the JSON body and, for GET, appends the members it returns to the path.
 */
#include "online/rest/ZQHttpRequestBase.h"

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

void ZQHttpRequestBase::PrepareData() {
    try {
        const auto query = WriteBody();
        // Starting again from the base path drops the members of an earlier call. A GET of "user"
        // with id 7 gives "user?&id=7", then the base's members.
        path_ = basePath_;
        if (HttpMethod != ZQHttpMethod::GET) return;
        for (const auto& [name, text] : query) {
            if (text) {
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

std::string ZQHttpRequestBase::ToString() const {
    return "[RequestBase: Path=" + path_ + ",Method=" + engine::EnumName(HttpMethod) +
           ",Data=" + jsonData_ + "]";
}

}  // namespace ZQFramework::HttpClient
