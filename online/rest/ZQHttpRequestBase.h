#pragma once
// Base of the REST family's requests. A request knows its path and method and turns its
// public members (its own fields, then the base's) into a JSON body, or, for GET, into an
// escaped query string. The access token is never part of either: the manager sends it in the
// "Authorization" header, so it stays out of URLs, bodies and log lines.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"

namespace ZQFramework::HttpClient {

ENGINE_ENUM(ZQHttpMethod, int, GET = 0, HEAD, POST, PUT, DELETE, PATCH, MERGE, OPTIONS)

class ZQHttpRequestBase {
  public:
    using Json = nlohmann::ordered_json;

    explicit ZQHttpRequestBase(std::string path = "", ZQHttpMethod method = ZQHttpMethod::POST,
                               bool requireAuthen = false);
    virtual ~ZQHttpRequestBase() = default;

    ZQHttpMethod HttpMethod = ZQHttpMethod::POST;
    bool customAccessToken = false;
    // Do not raise the manager's request-error event for this request.
    bool ignoreRequestError = false;
    std::string accessToken;
    double lastLogin = 0;  // nothing sets it

    const std::string& Path() const { return path_; }
    const std::string& JsonData() const { return jsonData_; }

    // Writes the body; for GET, also the query ("path?&name=value...", names and values
    // percent-encoded). Calling it again rebuilds the same path.
    void PrepareData();
    void AddCustomAcessToken(std::string token);
    // The text a JSON member contributes to a query: none for no node or null, the text of a
    // text (an empty one too), the compact JSON of anything else.
    static std::optional<std::string> GetValueAsString(const Json* node);
    // "[RequestBase: Path=...,Method=...,Data=...]"; holds no token.
    std::string ToString() const;

    // "UserInitialize", and the name with its namespace.
    virtual std::string TypeName() const { return "ZQHttpRequestBase"; }
    std::string FullTypeName() const { return "ZQFramework.HttpClient." + TypeName(); }

  protected:
    // The record's own fields, by name, in declaration order.
    virtual void WriteFields(Json& out) const {}

  private:
    // Writes jsonData_; for GET, answers each member's name and query text, in order.
    std::vector<std::pair<std::string, std::optional<std::string>>> WriteBody();
    void WriteBaseMembers(Json& out) const;
    std::string basePath_;
    std::string path_;
    std::string jsonData_;
};

}  // namespace ZQFramework::HttpClient
