#pragma once
// The REST reply envelope {"error", "notices", "props", "eventDatas", "data"} and the base of
// its payload types.
#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <string>

namespace ZQFramework::HttpClient {

// Base of payload types. A payload reads its fields from the "data" object by name and
// throws std::runtime_error when a member does not fit its field.
class ZQHttpResponseData {
  public:
    using Json = nlohmann::ordered_json;
    virtual ~ZQHttpResponseData() = default;
    virtual void ReadFields(const Json& data) {}
};

// The envelope without its payload. Throws when the text is not a JSON object.
struct ZQHttpEnvelope {
    using Json = nlohmann::ordered_json;
    std::string error;  // "" when the member is missing or null
    Json notices = Json::object();
    Json props = Json::object();
    Json eventDatas = Json::object();
    std::optional<Json> data;  // only when "data" is an object

    static ZQHttpEnvelope Read(const std::string& text);
};

template <typename T>
requires std::derived_from<T, ZQHttpResponseData>
class ZQHttpResponse {
  public:
    using Json = nlohmann::ordered_json;

    std::string error;
    std::optional<T> data;
    Json notices;
    Json props;
    Json eventDatas;

    explicit ZQHttpResponse(const std::string& text) {
        ZQHttpEnvelope envelope = ZQHttpEnvelope::Read(text);
        error = std::move(envelope.error);
        notices = std::move(envelope.notices);
        props = std::move(envelope.props);
        eventDatas = std::move(envelope.eventDatas);
        if (envelope.data) {
            T payload;
            payload.ReadFields(*envelope.data);
            data = std::move(payload);
        }
    }
};

}  // namespace ZQFramework::HttpClient
