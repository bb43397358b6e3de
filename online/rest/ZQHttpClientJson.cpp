// Reads a reply as a JSON document; apart from ZQHttpClient.cpp so that the unit which logs
// does not compile the JSON library.
#include "online/rest/ZQHttpClient.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "online/transport/JsonDepth.h"

namespace {

// The "code" member when it is a whole number that fits, else 0.
int CodeOf(const nlohmann::json& document) {
    if (!document.is_object()) return 0;
    const auto it = document.find("code");
    if (it == document.end() || !it->is_number_integer()) return 0;
    const auto v = it->get<long long>();
    return v < INT32_MIN || v > INT32_MAX ? 0 : static_cast<int>(v);
}

}  // namespace

bool ZQHttpClient::AnswerDocument(const std::string& text, const ResponseCallback& response) {
    const nlohmann::json document = Framework::Network::JsonDepth::Within(text)
                                        ? nlohmann::json::parse(text, nullptr, false)
                                        : nlohmann::json(nlohmann::json::value_t::discarded);
    if (document.is_discarded()) return false;
    if (response) response(CodeOf(document), &document);
    return true;
}
