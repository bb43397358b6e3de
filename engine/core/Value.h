#pragma once
// A loosely typed value: the argument of methods called by name and of console commands.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct Value;
using ValueList = std::vector<Value>;

struct Value {
    using Storage =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueList>;
    Storage v;

    Value() = default;
    Value(bool b) : v(b) {}                            // NOLINT
    Value(int i) : v(static_cast<std::int64_t>(i)) {}  // NOLINT
    Value(std::int64_t i) : v(i) {}                    // NOLINT
    Value(float f) : v(static_cast<double>(f)) {}      // NOLINT
    Value(double d) : v(d) {}                          // NOLINT
    Value(std::string s) : v(std::move(s)) {}          // NOLINT
    Value(const char* s) : v(std::string(s)) {}        // NOLINT
    Value(ValueList l) : v(std::move(l)) {}            // NOLINT

    bool IsNull() const { return std::holds_alternative<std::monostate>(v); }
    bool IsBool() const { return std::holds_alternative<bool>(v); }
    bool IsInt() const { return std::holds_alternative<std::int64_t>(v); }
    bool IsDouble() const { return std::holds_alternative<double>(v); }
    bool IsNumber() const { return IsInt() || IsDouble(); }
    bool IsString() const { return std::holds_alternative<std::string>(v); }
    bool IsList() const { return std::holds_alternative<ValueList>(v); }

    // Conversions used when a value is passed to a typed parameter. Text converts by parsing;
    // they throw std::invalid_argument when the value cannot stand for the type.
    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsDouble() const;
    std::string AsString() const;
    const ValueList& AsList() const;

    friend bool operator==(const Value& a, const Value& b) { return a.v == b.v; }
};

}  // namespace engine
