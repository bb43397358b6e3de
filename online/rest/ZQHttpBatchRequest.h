#pragma once
// Several REST requests under generated keys, and the reading of their combined reply
// {"data": {key: {"data": payload}, ...}}.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "online/rest/ZQHttpRequestBase.h"
#include "online/rest/ZQHttpResponse.h"

namespace ZQFramework::HttpClient {

struct ZQHttpBatchRequestObject {
    // The payload type: its name and its reader.
    struct PayloadType {
        std::string name;
        std::function<std::unique_ptr<ZQHttpResponseData>(const nlohmann::ordered_json&)> read;
    };
    using Callback = std::function<void(const ZQHttpResponseData*)>;

    std::string method;
    std::string url;
    std::shared_ptr<ZQHttpRequestBase> body;
    Callback callback;
    PayloadType t;

    ZQHttpBatchRequestObject(std::string _method, std::string _url,
                             std::shared_ptr<ZQHttpRequestBase> _body, Callback _callback,
                             PayloadType _t)
        : method(std::move(_method)),
          url(std::move(_url)),
          body(std::move(_body)),
          callback(std::move(_callback)),
          t(std::move(_t)) {}
};

class ZQHttpBatchRequest {
  public:
    // In the order added.
    std::vector<std::pair<std::string, ZQHttpBatchRequestObject>> listRequests;

    // Adds the request under its type name and a number from 1 to 99 not yet used by that
    // type (past 99 such requests, the numbers go on from 100). Answers the key.
    template <typename T>
    requires std::derived_from<T, ZQHttpResponseData> std::string AddRequest(
        std::shared_ptr<ZQHttpRequestBase> req, ZQHttpBatchRequestObject::Callback callback) {
        ZQHttpBatchRequestObject::PayloadType t{
            engine::ShortTypeName(typeid(T).name()),
            [](const nlohmann::ordered_json& data) -> std::unique_ptr<ZQHttpResponseData> {
                auto payload = std::make_unique<T>();
                payload->ReadFields(data);
                return payload;
            }};
        return Add(std::move(req), std::move(t), std::move(callback));
    }

    // {key: {"method", "url", "body": the request's fields, "t": the payload type name}}.
    std::string GetData() const;
    // Hands each request its payload (or none) in order. Throws on a reply that is not JSON
    // or a payload that does not fit its type; later requests are then not answered.
    void Response(const std::string& dataAsText) const;

  private:
    std::string Add(std::shared_ptr<ZQHttpRequestBase> req, ZQHttpBatchRequestObject::PayloadType t,
                    ZQHttpBatchRequestObject::Callback callback);
    bool HasKey(const std::string& key) const;
};

}  // namespace ZQFramework::HttpClient
