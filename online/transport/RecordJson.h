#pragma once
// Field-by-field JSON forms of backend records. Writers add one member; readers fill a field
// from the member of the same name, leave it alone when the member is missing, and throw
// std::runtime_error when the member's value does not fit the field.
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Framework::Network {

class RecordJson {
  public:
    using Json = nlohmann::ordered_json;

    static void Write(Json& out, const char* name, int value) { out[name] = value; }
    static void Write(Json& out, const char* name, bool value) { out[name] = value; }
    // No text goes out as null.
    static void Write(Json& out, const char* name, const std::optional<std::string>& value);
    static void Write(Json& out, const char* name, const std::vector<std::string>& value);

    // A whole number (10, -3, 1e2) within int range.
    static void Read(const Json& in, std::string_view name, int& field);
    static void Read(const Json& in, std::string_view name, bool& field);
    // A string; null reads as ""; a number or bool reads as its JSON text.
    static void Read(const Json& in, std::string_view name, std::string& field);
    static void Read(const Json& in, std::string_view name, std::vector<std::string>& field);

    // Nested records and lists of them (T has ReadFields(const Json&)); null leaves the field.
    template <typename T>
    static void ReadRecord(const Json& in, std::string_view name, T& field) {
        const Json* v = Member(in, name);
        if (!v || v->is_null()) return;
        if (!v->is_object()) throw Mismatch(name, "an object");
        field.ReadFields(*v);
    }
    template <typename T>
    static void ReadRecords(const Json& in, std::string_view name, std::vector<T>& field) {
        const Json* v = Member(in, name);
        if (!v || v->is_null()) return;
        if (!v->is_array()) throw Mismatch(name, "a list");
        std::vector<T> items;
        for (const Json& item : *v) {
            if (!item.is_object()) throw Mismatch(name, "a list of objects");
            T entry;
            entry.ReadFields(item);
            items.push_back(std::move(entry));
        }
        field = std::move(items);
    }

    // The integer a JSON number holds, when it is whole and fits an int.
    static std::optional<int> WholeNumber(const Json& value);

  private:
    static const Json* Member(const Json& in, std::string_view name);
    static std::runtime_error Mismatch(std::string_view name, std::string_view expected);
};

}  // namespace Framework::Network
