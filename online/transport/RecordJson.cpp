/*
 * Moves single members between JSON objects and typed fields. The Read overloads look a member up
 * through Member and leave the field untouched when it is absent, so the field's prior value
 * serves as the default. A value of the wrong kind throws the error built by Mismatch, before the
 * field is changed.
 */
#include "online/transport/RecordJson.h"

#include <cmath>
#include <limits>

#include "online/transport/JsonWriter.h"

namespace Framework::Network {

void RecordJson::Write(Json& out, const char* name, const std::optional<std::string>& value) {
    // An empty optional is still written, as an explicit null, so the member is always present.
    out[name] = value ? Json(*value) : Json(nullptr);
}

void RecordJson::Write(Json& out, const char* name, const std::vector<std::string>& value) {
    // Made an array from the start so that an empty vector gives [] and not null.
    Json list = Json::array();
    for (const auto& item : value)
        list.push_back(item);
    out[name] = std::move(list);
}

std::optional<int> RecordJson::WholeNumber(const Json& value) {
    constexpr auto lo = static_cast<double>(std::numeric_limits<int>::min());
    constexpr auto hi = static_cast<double>(std::numeric_limits<int>::max());
    if (value.is_number_integer()) {
        // The library counts unsigned values as integers too, so they are separated first; read as
        // int64, 18446744073709551615 would turn into -1 and pass the range test.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return std::nullopt;
            return static_cast<int>(u);
        }
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Accepts 3.0 as 3 and refuses 3.5. The range is tested before the cast because converting
        // an out-of-range double to int is undefined behaviour.
        if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

void RecordJson::Read(const Json& in, std::string_view name, int& field) {
    const Json* v = Member(in, name);
    if (!v) return;
    const auto n = WholeNumber(*v);
    // An explicit null ends here as well, unlike in the text and list overloads, which accept it.
    if (!n) throw Mismatch(name, "a whole number");
    field = *n;
}

void RecordJson::Read(const Json& in, std::string_view name, bool& field) {
    const Json* v = Member(in, name);
    if (!v) return;
    if (!v->is_boolean()) throw Mismatch(name, "true or false");
    field = v->get<bool>();
}

void RecordJson::Read(const Json& in, std::string_view name, std::string& field) {
    const Json* v = Member(in, name);
    if (!v) return;
    if (v->is_null()) {
        // Null empties the text, whereas an absent member keeps the old one.
        field.clear();
    } else if (v->is_string()) {
        field = v->get<std::string>();
    } else if (v->is_number() || v->is_boolean()) {
        // Scalars are accepted as their JSON text: 12 becomes "12" and true becomes "true".
        field = JsonWriter::Compact(*v);
    } else {
        throw Mismatch(name, "a text");
    }
}

void RecordJson::Read(const Json& in, std::string_view name, std::vector<std::string>& field) {
    const Json* v = Member(in, name);
    if (!v || v->is_null()) return;
    if (!v->is_array()) throw Mismatch(name, "a list");
    // Collected aside, so a bad item halfway through leaves the field as it was.
    std::vector<std::string> items;
    for (const Json& item : *v) {
        if (!item.is_string()) throw Mismatch(name, "a list of texts");
        items.push_back(item.get<std::string>());
    }
    field = std::move(items);
}

const RecordJson::Json* RecordJson::Member(const Json& in, std::string_view name) {
    // A value that is not an object counts as having no members, so reading from it changes
    // nothing.
    if (!in.is_object()) return nullptr;
    const auto it = in.find(std::string(name));
    // Points into `in`, so it must not be used after `in` is changed or destroyed.
    return it == in.end() ? nullptr : &*it;
}

std::runtime_error RecordJson::Mismatch(std::string_view name, std::string_view expected) {
    return std::runtime_error("member \"" + std::string(name) + "\" is not " +
                              std::string(expected));
}

}  // namespace Framework::Network
