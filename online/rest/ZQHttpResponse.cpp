/*
 * Turns a reply's text into an envelope, strict about the outer object but lenient about its
 * members: one that is missing or of an unexpected kind gets a fallback instead of failing the
 * whole reply.
 */
#include "online/rest/ZQHttpResponse.h"

#include <stdexcept>

#include "online/transport/JsonDepth.h"

namespace ZQFramework::HttpClient {
namespace {

using Json = ZQHttpEnvelope::Json;

std::string TextOf(const Json& v) {
    if (v.is_null()) return "";
    if (v.is_string()) return v.get<std::string>();
    return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ObjectOf(const Json& in, const char* name) {
    const auto it = in.find(name);
    return it != in.end() && it->is_object() ? *it : Json::object();
}

}  // namespace

ZQHttpEnvelope ZQHttpEnvelope::Read(const std::string& text) {
    Framework::Network::JsonDepth::Check(text, "response");
    const Json json = Json::parse(text);  // throws on a non-JSON text
    if (!json.is_object()) throw std::runtime_error("the response is not a JSON object");
    ZQHttpEnvelope out;
    if (const auto it = json.find("error"); it != json.end()) out.error = TextOf(*it);
    out.notices = ObjectOf(json, "notices");
    out.props = ObjectOf(json, "props");
    out.eventDatas = ObjectOf(json, "eventDatas");
    // A "data" that is null, an array or a text leaves the payload unset, whereas the three
    // members above fall back to empty objects.
    if (const auto it = json.find("data"); it != json.end() && it->is_object()) out.data = *it;
    return out;
}

}  // namespace ZQFramework::HttpClient
