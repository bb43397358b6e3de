#pragma once
// The platform's text rules, invariant culture: number, bool and enum parses with the forms
// they accept, number and date text forms, composite format strings ("{0:D2}", "{1,-5}"),
// and exact date parses ("yyyy-MM-dd HH:mm:ss,fff").
//
// Parses:
//   int   white space around (tab, LF, VT, FF, CR, blank), one leading sign, digits only;
//         a value out of range fails.
//   float white space around, one leading sign, digits with "," group separators in the
//         whole part (after its first digit), one ".", an exponent "e"/"E" with an optional
//         sign; "NaN", "Infinity", "-Infinity" in any case; a value beyond the range gives an
//         infinity.
//   bool  "True" or "False" in any case, white space around.
//   enum  a member name (exact case unless told), white space around, or a decimal number
//         that is a member's value; lists of names are refused.
// TryParse* answer nothing on failure; Parse* throw FormatError (or OverflowError).
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

class FormatError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

class OverflowError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

// A calendar date and time without a zone (local or UTC as its user knows).
struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);
    static int DaysInMonth(int year, int month);
    // 0 = Sunday.
    int DayOfWeek() const;
    // Milliseconds since 1970: wide enough for every date from year 1 to 9999 (the clock's
    // own nanoseconds end before 1678 and after 2261).
    using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;
    static DateTime FromTimePoint(TimePoint t, bool local);
    static DateTime FromTimePoint(std::chrono::system_clock::time_point t, bool local) {
        return FromTimePoint(std::chrono::floor<std::chrono::milliseconds>(t), local);
    }
    TimePoint ToTimePoint(bool local) const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// One argument of a composite format.
class FormatArg {
  public:
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        FormatArg(T v)  // NOLINT
        : value_(Integer{static_cast<std::int64_t>(v), std::is_signed_v<T>,
                         static_cast<int>(sizeof(T) * 8)}) {}
    FormatArg(float v) : value_(v) {}                              // NOLINT
    FormatArg(double v) : value_(v) {}                             // NOLINT
    FormatArg(bool v) : value_(v) {}                               // NOLINT
    FormatArg(char v) : value_(std::string(1, v)) {}               // NOLINT
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}  // NOLINT
    FormatArg(std::string_view v) : value_(std::string(v)) {}      // NOLINT
    FormatArg(const std::string& v) : value_(v) {}                 // NOLINT
    FormatArg(const DateTime& v) : value_(v) {}                    // NOLINT
    template <NamedEnum E>
    FormatArg(E v) : value_(EnumName(v)) {}  // NOLINT

    // The argument's text under a format ("" for the default form).
    std::string ToText(std::string_view format) const;

  private:
    struct Integer {
        std::int64_t value;
        bool isSigned;
        int bits;
    };
    std::variant<Integer, float, double, bool, std::string, DateTime> value_;
};

class Text {
  public:
    static bool IsWhiteSpace(char c);
    static std::string_view Trim(std::string_view text);
    // Every piece between separators, empty pieces kept ("a;;b" gives three).
    static std::vector<std::string> Split(std::string_view text, char separator);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    // Appends a code point (below 0x110000) in UTF-8, one to four bytes.
    static void AppendUtf8(std::string& out, char32_t cp);

    static std::optional<std::int32_t> TryParseInt32(std::string_view text);
    static std::optional<std::int64_t> TryParseInt64(std::string_view text);
    static std::optional<float> TryParseFloat(std::string_view text);
    static std::optional<double> TryParseDouble(std::string_view text);
    static std::optional<bool> TryParseBool(std::string_view text);
    static std::int32_t ParseInt32(std::string_view text);
    static std::int64_t ParseInt64(std::string_view text);
    static float ParseFloat(std::string_view text);
    static double ParseDouble(std::string_view text);
    static bool ParseBool(std::string_view text);

    template <NamedEnum E>
    static std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
        const auto v = TryParseEnumValue(EnumEntries<E>(), text, ignoreCase);
        if (!v) return std::nullopt;
        return static_cast<E>(*v);
    }
    template <NamedEnum E>
    static E ParseEnum(std::string_view text, bool ignoreCase = false) {
        if (auto v = TryParseEnum<E>(text, ignoreCase)) return *v;
        throw FormatError("Requested value '" + std::string(text) + "' was not found.");
    }

    // Number text forms: "" (general), standard ("D2", "X8", "N0", "F3", "E", "G5", "P1",
    // "R") or custom ("00", "0.##", "#,##0.00", "0%", "pos;neg;zero"). Throws FormatError for
    // a standard form that does not apply (D or X of a fraction).
    template <typename I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) static std::string
        ToString(I value, std::string_view format = {}) {
        return FormatInteger(static_cast<std::int64_t>(value), std::is_signed_v<I>,
                             static_cast<int>(sizeof(I) * 8), format);
    }
    static std::string ToString(double value, std::string_view format = {});
    static std::string ToString(float value, std::string_view format = {});
    static std::string ToString(bool value) { return value ? "True" : "False"; }
    // Date text forms: standard ("G" is the default: MM/dd/yyyy HH:mm:ss; d D f F g M o R s t
    // T u Y) or custom ("yyyy-MM-dd HH:mm:ss,fff", "dddd d MMM", "hh:mm tt").
    static std::string ToString(const DateTime& value, std::string_view format = {});
    // Exact parse of a date in that format: every character must match, no white space
    // allowed beyond what the format holds; the date must exist.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format);
    static DateTime ParseExact(std::string_view text, std::string_view format);

    // Composite format: "{index[,alignment][:format]}", "{{" and "}}" for braces. Throws
    // FormatError for a malformed format or a missing argument.
    static std::string FormatList(std::string_view format, const std::vector<FormatArg>& args);
    template <typename... A>
    static std::string Format(std::string_view format, const A&... args) {
        return FormatList(format, std::vector<FormatArg>{FormatArg(args)...});
    }

  private:
    friend class FormatArg;
    static std::optional<long long> TryParseEnumValue(const std::vector<EnumEntry>& entries,
                                                      std::string_view text, bool ignoreCase);
    static std::string FormatInteger(std::int64_t value, bool isSigned, int bits,
                                     std::string_view format);
};

}  // namespace engine
