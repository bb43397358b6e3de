/*
 * Turns a request record into JSON text and into a digest. ToJsonText and HashParams both start
 * from ConvertToJSON, so they see the same fields in the same order, the one in which WriteFields
 * added them.
 */
#include "online/transport/RequestParams.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "online/transport/JsonWriter.h"

namespace Framework::Network {
namespace {

// The text form of a field's value: texts as they are, numbers in decimal, bools as
// "True"/"False", lists and records as their JSON text.
std::string FieldText(const std::string& name, const nlohmann::ordered_json& value) {
    if (value.is_null()) throw std::invalid_argument("field " + name + " has no value");
    // Taken out before the JSON writer so that a text is hashed without quotes.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return JsonWriter::Compact(value);
}

// Puts one '?' in place of each multi-byte character: the first byte writes it and the
// continuation bytes (10xxxxxx) are skipped, so C3 A9 gives a single '?'.
std::string Ascii(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        out.push_back('?');
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return out;
}

}  // namespace

nlohmann::ordered_json RequestParams::ConvertToJSON() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    WriteFields(out);
    return out;
}

std::string RequestParams::ToJsonText() const {
    return JsonWriter::Compact(ConvertToJSON());
}

std::string RequestParams::HashParams(const std::string& key) const {
    std::string out;
    const nlohmann::ordered_json fields = ConvertToJSON();
    // ordered_json iterates in insertion order, so reordering WriteFields changes the result. Two
    // fields give 128 digits; a record without fields gives "".
    for (const auto& [name, value] : fields.items()) {
        const std::string data = Ascii(key + FieldText(name, value));
        out += engine::Hex::Encode(engine::Digest::Sha256(std::string_view(data)), true);
    }
    return out;
}

}  // namespace Framework::Network
