/*
 * Turns the credentials text into name and text pairs and back again. Reading parses the whole
 * text before it looks at a member and turns the parser's exceptions into a problem code, so both
 * lists stay empty unless the top level is an object.
 */
#include "engine/storage/CredentialsJson.h"

#include <nlohmann/json.hpp>

namespace engine {

CredentialsReading ReadCredentials(std::string_view text) {
    CredentialsReading out;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own message quotes the text it stopped at: only its position is kept.
        out.problem = CredentialsReading::Problem::NotJson;
        out.byte = e.byte;
        return out;
    } catch (const nlohmann::json::exception&) {
        out.problem = CredentialsReading::Problem::OutOfRange;
        return out;
    }
    if (!json.is_object()) {
        out.problem = CredentialsReading::Problem::NotObject;
        return out;
    }
    for (const auto& [name, value] : json.items()) {
        if (value.is_string())
            out.texts.emplace_back(name, value.get<std::string>());
        else
            out.notTexts.push_back(name);
    }
    return out;
}

std::string CredentialsText(const std::map<std::string, std::string, std::less<>>& values) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // The map is walked in name order and the ordered object keeps insertion order, so equal
    // settings give equal text.
    for (const auto& [key, text] : values)
        json[key] = text;
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
