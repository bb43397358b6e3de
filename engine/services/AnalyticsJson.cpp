/*
 * Turns analytics records into single-line JSON texts. The line functions assemble an object whose
 * keys keep their insertion order, with ParamJson converting parameter values, and LineText
 * serialises the result.
 */
#include "engine/services/AnalyticsJson.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Lists convert recursively, item by item; a value of no listed kind becomes null.
Json ParamJson(const Value& v) {
    if (v.IsBool()) return v.AsBool();
    if (v.IsInt()) return v.AsInt();
    if (v.IsDouble()) return v.AsDouble();
    if (v.IsString()) return v.AsString();
    if (v.IsList()) {
        auto out = Json::array();
        for (const Value& item : v.AsList())
            out.push_back(ParamJson(item));
        return out;
    }
    return nullptr;
}

// Replacement of invalid UTF-8 keeps one odd text from losing the line.
std::string LineText(const Json& line) {
    // An indent of -1 selects compact output, and line breaks inside texts are escaped, so a
    // record cannot spill onto a second line.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string AnalyticsEventLine(const AnalyticsEvent& event) {
    Json line;
    line["kind"] = event.channel == AnalyticsEvent::Channel::Cloud ? "event" : "custom";
    line["name"] = event.name;
    // An array of pairs rather than an object, so repeated names survive. A parameter "level" of 3
    // becomes {"name":"level","value":3}.
    auto params = Json::array();
    for (const auto& [name, value] : event.params)
        params.push_back({{"name", name}, {"value", ParamJson(value)}});
    line["params"] = std::move(params);
    return LineText(line);
}

std::string AnalyticsScreenLine(std::string_view screen, std::string_view screenClass) {
    return LineText({{"kind", "screen"}, {"name", screen}, {"class", screenClass}});
}

std::string AnalyticsUserPropertyLine(std::string_view name, std::string_view value) {
    return LineText({{"kind", "user_property"}, {"name", name}, {"value", value}});
}

}  // namespace engine
