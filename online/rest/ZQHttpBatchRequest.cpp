/*
 * Gathers requests under unique keys, writes them as one JSON document and deals the combined
 * reply back out. The key ties the steps together: Add makes it, GetData uses it as the member
 * name, and Response looks up the payload by it. The list must therefore stay unchanged between
 * sending the document and reading its reply.
 */
#include "online/rest/ZQHttpBatchRequest.h"

#include <random>
#include <stdexcept>

#include "online/rest/ZQNetworkSetting.h"
#include "online/transport/JsonDepth.h"

namespace ZQFramework::HttpClient {
namespace {

using Json = nlohmann::ordered_json;

// A null result covers both a value that is not an object and a missing member, so lookups can be
// chained without throwing.
const Json* Member(const Json& in, const std::string& name) {
    if (!in.is_object()) return nullptr;
    const auto it = in.find(name);
    return it == in.end() ? nullptr : &*it;
}

}  // namespace

// Compares whole keys, so type "A1" with number 1 and type "A" with number 11 also count as a
// clash.
bool ZQHttpBatchRequest::HasKey(const std::string& key) const {
    for (const auto& [k, _] : listRequests)
        if (k == key) return true;
    return false;
}

std::string ZQHttpBatchRequest::Add(std::shared_ptr<ZQHttpRequestBase> req,
                                    ZQHttpBatchRequestObject::PayloadType t,
                                    ZQHttpBatchRequestObject::Callback callback) {
    if (!req) throw std::invalid_argument("a batch request needs a request");
    req->PrepareData();
    const std::string type = req->TypeName();
    // Random numbers of a type would collide now and then; draw among the free ones.
    std::vector<int> free;
    for (int n = 1; n <= 99; ++n)
        if (!HasKey(type + std::to_string(n))) free.push_back(n);
    int number = 100;
    if (!free.empty()) {
        static std::mt19937 random{std::random_device{}()};
        number = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(random)];
    } else {
        while (HasKey(type + std::to_string(number)))
            ++number;
    }
    const std::string key = type + std::to_string(number);
    // Path is read before the next statement moves req away.
    std::string url = ZQNetworkSetting::ApiServer() + req->Path();
    listRequests.emplace_back(key, ZQHttpBatchRequestObject{"POST", std::move(url), std::move(req),
                                                            std::move(callback), std::move(t)});
    return key;
}

std::string ZQHttpBatchRequest::GetData() const {
    Json out = Json::object();
    for (const auto& [key, entry] : listRequests) {
        // Parsed again so that the body is nested as JSON and not as an escaped string.
        const Json body = entry.body ? Json::parse(entry.body->JsonData()) : Json(nullptr);
        out[key] = {
            {"method", entry.method}, {"url", entry.url}, {"body", body}, {"t", entry.t.name}};
    }
    // Invalid UTF-8 is replaced; with the default handler dump would throw.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ZQHttpBatchRequest::Response(const std::string& dataAsText) const {
    Framework::Network::JsonDepth::Check(dataAsText, "batch reply");
    const Json reply = Json::parse(dataAsText);
    const Json* all = Member(reply, "data");
    // Walks the requests, not the reply, so a request whose key is missing is still answered, with
    // null.
    for (const auto& [key, entry] : listRequests) {
        const Json* one = all ? Member(*all, key) : nullptr;
        const Json* payload = one ? Member(*one, "data") : nullptr;
        std::unique_ptr<ZQHttpResponseData> result;
        if (payload && payload->is_object()) result = entry.t.read(*payload);
        // result is freed at the end of this turn; a callback must copy what it wants to keep.
        if (entry.callback) entry.callback(result.get());
    }
}

}  // namespace ZQFramework::HttpClient
