/*
 * Turns text into numbers, booleans, enum values and dates, turns values back into text, and fills
 * numbered placeholders in a format string. Names, separators and patterns are fixed rather than
 * taken from a locale. Each kind of parse has one core routine that reports failure as a status or
 * an empty optional; the throwing versions wrap the same core. Number formatting first decides
 * between a standard letter format and a custom pattern, then builds decimal digits and lays them
 * out. FormatList hands each placeholder to FormatArg::ToText, which picks the formatter for the
 * stored type.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>

namespace engine {
namespace {

// ---------------------------------------------------------------- parse helpers

enum class ParseStatus { Ok, Format, Overflow };

// A plain ASCII range test, so bytes of multi-byte UTF-8 characters are simply not digits, whether
// char is signed or unsigned.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Changes only A to Z; every other byte, including those of UTF-8 sequences, passes through
// untouched.
char ToLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Digits with one leading sign, within [min, max] (max as the positive limit).
ParseStatus ParseInteger(std::string_view text, std::int64_t min, std::int64_t max,
                         std::int64_t& out) {
    // Only outer white space is removed. A space between the sign and the digits, as in "- 5",
    // reaches the digit loop and fails as Format.
    text = Text::Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return ParseStatus::Format;
    // The largest magnitude allowed for the chosen sign. Negating min directly would overflow for
    // the lowest int64, so one is added before the negation and again after it: for Int32,
    // -(-2147483648 + 1) + 1 gives 2147483648, one more than the positive limit.
    const std::uint64_t limit =
        negative ? static_cast<std::uint64_t>(-(min + 1)) + 1u : static_cast<std::uint64_t>(max);
    std::uint64_t value = 0;
    bool overflow = false;
    // The loop keeps running after an overflow so that a bad character later in the text still
    // reports Format, which takes precedence over Overflow.
    for (const char c : text) {
        if (!IsDigit(c)) return ParseStatus::Format;
        const auto d = static_cast<std::uint64_t>(c - '0');
        // Tests whether value * 10 + d would pass the limit without computing it. With limit
        // 2147483647 and value 214748364, the digit 7 gives (limit - 7) / 10 = 214748364 and is
        // accepted, while 8 gives 214748363 and overflows.
        if (!overflow && value > (limit - d) / 10u) overflow = true;
        if (!overflow) value = value * 10u + d;
    }
    if (overflow) return ParseStatus::Overflow;
    // The negation is done in unsigned arithmetic, where it wraps, because the magnitude of the
    // lowest int64 has no positive signed counterpart.
    out = negative ? static_cast<std::int64_t>(0u - value) : static_cast<std::int64_t>(value);
    return ParseStatus::Ok;
}

// The floating-point form: returns the text in the C form ("-123.45e6") for from_chars, or
// a special value.
struct FloatText {
    // Starts as a failure, so the early returns in ScanFloat that set nothing report Format.
    ParseStatus status = ParseStatus::Format;
    std::string clean;
    // Set only for NaN and the infinities. The clean text is then empty and must not be given to
    // from_chars.
    std::optional<double> special;
};

// Checks the whole text against a small grammar and copies the accepted characters to clean: sign,
// whole digits with commas, point and fraction, exponent. For example " +1,234.5E3 " becomes
// "1234.5e3". Conversion and range are left to ParseFloating.
FloatText ScanFloat(std::string_view text) {
    FloatText r;
    text = Text::Trim(text);
    // The special names are compared as whole words before the sign is read, so "NaN" has no
    // signed form, while infinity is accepted with either sign.
    if (Text::EqualsIgnoreCase(text, "NaN")) {
        r.status = ParseStatus::Ok;
        r.special = std::numeric_limits<double>::quiet_NaN();
        return r;
    }
    if (Text::EqualsIgnoreCase(text, "Infinity") || Text::EqualsIgnoreCase(text, "+Infinity")) {
        r.status = ParseStatus::Ok;
        r.special = std::numeric_limits<double>::infinity();
        return r;
    }
    if (Text::EqualsIgnoreCase(text, "-Infinity")) {
        r.status = ParseStatus::Ok;
        r.special = -std::numeric_limits<double>::infinity();
        return r;
    }
    std::size_t i = 0;
    // A plus sign is dropped rather than copied, because from_chars accepts a leading minus but
    // not a leading plus.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') r.clean.push_back('-');
        ++i;
    }
    bool digits = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            r.clean.push_back(text[i]);
            // Records that a digit was seen before or after the point. It lets "5." and ".5"
            // through, rejects a lone ".", and keeps a comma from coming before the first digit.
            // Group sizes are not checked, so "1,2,3" reads as 123.
            digits = true;
        } else if (text[i] == ',' && digits) {
            continue;  // group separator
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        r.clean.push_back('.');
        ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            r.clean.push_back(text[i]);
            digits = true;
        }
    }
    if (!digits) return r;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is read ahead with its own index and joined to clean only once at least one
        // digit has been found.
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp.push_back(text[j++]);
        const std::size_t start = j;
        for (; j < text.size() && IsDigit(text[j]); ++j)
            exp.push_back(text[j]);
        if (j > start) {  // a lone "e" is not consumed, and then fails below
            r.clean += exp;
            i = j;
        }
    }
    // Leftover characters, such as a comma in the fraction or a second point, make the whole text
    // invalid.
    if (i != text.size()) return r;
    r.status = ParseStatus::Ok;
    return r;
}

// Values past the range become infinities (and tiny ones zero), as the platform does.
template <typename F>
ParseStatus ParseFloating(std::string_view text, F& out) {
    FloatText scan = ScanFloat(text);
    if (scan.status != ParseStatus::Ok) return scan.status;
    if (scan.special) {
        out = static_cast<F>(*scan.special);
        return ParseStatus::Ok;
    }
    const char* first = scan.clean.data();
    const char* last = first + scan.clean.size();
    // Parsing straight into F, rather than into a double that is then narrowed, keeps a float from
    // being rounded twice.
    F value{};
    auto res = std::from_chars(first, last, value);
    // from_chars reports numbers that are too large and too small with the same error and leaves
    // value unchanged, so the sign of the exponent picks the result: "1e400" gives infinity and
    // "1e-400" gives zero. The minus sign is then put back, also on a zero.
    if (res.ec == std::errc::result_out_of_range) {
        const bool negative = scan.clean.front() == '-';
        const auto e = scan.clean.find('e');
        const bool tiny =
            e != std::string::npos && e + 1 < scan.clean.size() && scan.clean[e + 1] == '-';
        value = tiny ? F(0) : std::numeric_limits<F>::infinity();
        if (negative) value = -value;
    } else if (res.ec != std::errc() || res.ptr != last) {
        return ParseStatus::Format;
    }
    out = value;
    return ParseStatus::Ok;
}

// Turns a failed status into the matching exception. The name passed in carries its own article,
// as in "an Int32". ParseFloating never returns Overflow, so the floating-point callers end up
// with a FormatError only.
[[noreturn]] void ThrowParse(ParseStatus s, std::string_view what) {
    if (s == ParseStatus::Overflow)
        throw OverflowError("Value was either too large or too small for " + std::string(what) +
                            ".");
    throw FormatError("The input string was not in a correct format.");
}

// ---------------------------------------------------------------- number text

// A decimal number as digits and the position of the decimal point: value = 0.d1d2... x
// 10^scale. No leading zeros; zero has no digits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    // Counts the digits before the decimal point, and goes negative when zeros follow the point:
    // 123.45 is "12345" with scale 3, and 0.05 is "5" with scale -1.
    int scale = 0;
};

// Restores the form the other helpers rely on. Dropping a trailing zero leaves the value alone,
// but each leading zero dropped moves the point: "00120" with scale 3 becomes "12" with scale 1,
// both meaning 1.2. A zero ends up with no digits and scale 0.
void TrimDigits(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    d.digits.erase(0, lead);
    d.scale -= static_cast<int>(lead);
    if (d.digits.empty()) d.scale = 0;
}

// From a to_chars scientific form "-d.ddde+xx".
DecimalDigits FromScientific(std::string_view s) {
    DecimalDigits d;
    if (!s.empty() && s.front() == '-') {
        d.negative = true;
        s.remove_prefix(1);
    }
    const auto e = s.find('e');
    const std::string_view mantissa = s.substr(0, e);
    int exp = 0;
    if (e != std::string_view::npos) {
        std::string_view x = s.substr(e + 1);
        // from_chars rejects a leading plus, which to_chars writes for exponents that are not
        // negative.
        if (!x.empty() && x.front() == '+') x.remove_prefix(1);
        std::from_chars(x.data(), x.data() + x.size(), exp);
    }
    for (const char c : mantissa)
        if (IsDigit(c)) d.digits.push_back(c);
    // The scientific form has one digit before the point while DecimalDigits has none, hence the
    // extra one: "1.2345e+02" becomes "12345" with scale 3.
    d.scale = exp + 1;
    TrimDigits(d);
    return d;
}

// Without a precision, to_chars writes the fewest digits that read back as the same F. The type
// has to stay F for this: 0.1f gives the single digit 1, but widened to double first it would give
// a long tail of digits.
template <typename F>
DecimalDigits ShortestDigits(F value) {
    std::array<char, 64> buf{};
    auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    return FromScientific(
        std::string_view(buf.data(), static_cast<std::size_t>(res.ptr - buf.data())));
}

// The precision given to to_chars counts places after the first digit, so it is one less than
// count. The buffer covers the largest request, 100 digits from "E99", together with sign, point
// and exponent.
DecimalDigits SignificantDigits(double value, int count) {
    std::array<char, 128> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                             std::chars_format::scientific, std::max(0, count - 1));
    return FromScientific(
        std::string_view(buf.data(), static_cast<std::size_t>(res.ptr - buf.data())));
}

DecimalDigits IntegerDigits(std::uint64_t magnitude, bool negative) {
    DecimalDigits d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    // The scale is taken before trimming, so the zeros cut from the end are still accounted for:
    // 1200 becomes "12" with scale 4.
    d.scale = static_cast<int>(d.digits.size());
    TrimDigits(d);
    return d;
}

// Rounds to `count` significant digits, half away from zero (for integers and re-rounding).
void RoundSignificant(DecimalDigits& d, int count) {
    // Nothing to round when there are already few enough digits. Otherwise count must not be
    // negative, since it is used as an index below.
    if (static_cast<int>(d.digits.size()) <= count) return;
    const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (up) {
        int i = count - 1;
        // Carries the rounding through a run of nines. If all the kept digits were nines, a new
        // leading 1 is added and the point moves: 996 to two digits goes from "99" to "00" to
        // "100" with scale 4, which trims to "1" and means 1000.
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    TrimDigits(d);
}

// Writes the letter, the sign and at least minDigits digits, so an exponent of 5 with a minimum of
// three becomes "E+005". Longer exponents are not cut.
std::string ExponentText(int exp, char letter, int minDigits, bool plusSign) {
    std::string s(1, letter);
    if (exp < 0)
        s.push_back('-');
    else if (plusSign)
        s.push_back('+');
    std::string digits = std::to_string(std::abs(exp));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return s + digits;
}

// The general form: plain digits unless the point lies beyond `maxDigits` or below 10^-5.
std::string GeneralText(const DecimalDigits& d, int maxDigits, char expLetter) {
    // Zero has no digits, so it is handled before digits[0] is read. A negative zero keeps its
    // sign.
    if (d.digits.empty()) return d.negative ? "-0" : "0";
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    // The smallest plain form is 0.0001, which has scale -3; 0.00001 has scale -4 and is written
    // "1E-05". The exponent shown is scale - 1 because one digit moves in front of the point.
    if (d.scale > maxDigits || d.scale < -3) {
        out.push_back(d.digits[0]);
        if (n > 1) out += "." + d.digits.substr(1);
        return out + ExponentText(d.scale - 1, expLetter, 2, true);
    }
    // Three positions of the point: before all digits ("5" with scale -1 gives 0.05), after all
    // digits ("12" with scale 4 gives 1200), or between them ("12345" with scale 3 gives 123.45).
    if (d.scale <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-d.scale), '0') + d.digits;
    } else if (d.scale >= n) {
        out += d.digits + std::string(static_cast<std::size_t>(d.scale - n), '0');
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.scale)) + "." +
               d.digits.substr(static_cast<std::size_t>(d.scale));
    }
    return out;
}

// Fixed text of a double with `decimals` places, correctly rounded, as whole and fraction.
struct FixedParts {
    bool negative = false;
    std::string whole;  // at least "0"
    std::string fraction;
};

FixedParts FixedOf(double value, int decimals) {
    // The largest double has 309 whole digits, so 400 characters plus the requested places leave
    // room for the sign and the point. The value must be finite and decimals must not be negative.
    std::string buf(400 + static_cast<std::size_t>(decimals), '\0');
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed,
                             decimals);
    std::string_view s(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    FixedParts p;
    // The sign is read from the rounded text, so a small negative value keeps it even when only
    // zeros remain: -0.001 at two places has whole "0", fraction "00" and negative set.
    if (!s.empty() && s.front() == '-') {
        p.negative = true;
        s.remove_prefix(1);
    }
    const auto dot = s.find('.');
    p.whole = std::string(s.substr(0, dot));
    if (dot != std::string_view::npos) p.fraction = std::string(s.substr(dot + 1));
    return p;
}

// Builds the parts from the integer itself, without a double, so that all digits of a large 64-bit
// value survive.
FixedParts FixedOfInteger(std::uint64_t magnitude, bool negative, int decimals) {
    FixedParts p;
    p.negative = negative && magnitude != 0;
    p.whole = std::to_string(magnitude);
    p.fraction = std::string(static_cast<std::size_t>(decimals), '0');
    return p;
}

std::string Grouped(const std::string& whole) {
    std::string out;
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(whole[i]);
        const std::size_t left = n - 1 - i;
        // A comma goes in wherever a multiple of three digits is still to come, so "1234567" gets
        // one with six left and one with three left.
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

// Joins the parts, leaving out the point when no decimals were asked for.
std::string JoinFixed(const FixedParts& p, bool group) {
    std::string out = p.negative ? "-" : "";
    out += group ? Grouped(p.whole) : p.whole;
    if (!p.fraction.empty()) out += "." + p.fraction;
    return out;
}

struct StandardFormat {
    char letter = 0;
    int precision = -1;  // -1: none given
};

[[noreturn]] void ThrowBadSpecifier() {
    throw FormatError("Format specifier was invalid.");
}

// A precision past this is refused: "D999999999" would pad a gigabyte of zeros.
constexpr int kMaxPrecision = 99;

// "D2", "N0", "X" ... or nothing for a custom format.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    // An empty format means the general form without a precision.
    if (format.empty()) return StandardFormat{'G', -1};
    const char c = format.front();
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    // One letter followed by nothing but digits is a standard format; anything else, such as
    // "0.00" or "D2x", is a custom pattern. The letter itself is not checked here, and an unknown
    // one is refused later by FormatFloating.
    for (std::size_t i = 1; i < format.size(); ++i)
        if (!IsDigit(format[i])) return std::nullopt;
    StandardFormat f{c, -1};
    if (format.size() > 1) {
        const auto [end, ec] =
            std::from_chars(format.data() + 1, format.data() + format.size(), f.precision);
        // Covers both a precision too long for an int, which from_chars reports as an error, and
        // one that fits but is above the cap.
        if (ec != std::errc() || f.precision > kMaxPrecision) ThrowBadSpecifier();
    }
    return f;
}

// ------------------------------------------------------- custom numeric formats

std::vector<std::string> SplitSections(std::string_view format) {
    // Splits on semicolons outside quotes and escapes. Quotes and backslashes stay in the sections
    // because ReadLayout and ApplyLayout interpret them again. There is always at least one
    // section, so callers can read the first without a check.
    std::vector<std::string> sections(1);
    char quote = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            sections.back().push_back(c);
            if (c == quote) quote = 0;
        } else if (c == '\\' && i + 1 < format.size()) {
            sections.back().push_back(c);
            sections.back().push_back(format[++i]);
        } else if (c == '\'' || c == '"') {
            quote = c;
            sections.back().push_back(c);
        } else if (c == ';') {
            sections.emplace_back();
        } else {
            sections.back().push_back(c);
        }
    }
    return sections;
}

struct CustomLayout {
    int wholePlaceholders = 0;
    int minWhole = 0;  // placeholders from the first '0' to the point
    int fractionPlaceholders = 0;
    int minFraction = 0;  // up to the last '0' after the point
    bool group = false;
    // Commas directly before the point, or at the end when there is no point; each one divides the
    // value by 1000.
    int scaleThousands = 0;
    int percent = 0;
    int permille = 0;
};

// First pass over a section: counts placeholders and finds the scaling before any digit is
// produced. It must skip quotes and escapes exactly as ApplyLayout does, or the two would disagree
// about which characters are placeholders.
CustomLayout ReadLayout(std::string_view f) {
    CustomLayout l;
    bool afterPoint = false;
    bool seenZero = false;
    int pendingCommas = 0;
    char quote = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c == '0' || c == '#') {
            // A comma has two meanings, told apart by what follows. Another whole placeholder
            // makes it a grouping mark, as in "#,##0"; the point or the end makes it a scale mark,
            // so "0,," shows 5000000 as 5.
            if (pendingCommas > 0 && !afterPoint && l.wholePlaceholders > 0) l.group = true;
            pendingCommas = 0;
            if (afterPoint) {
                ++l.fractionPlaceholders;
                if (c == '0') l.minFraction = l.fractionPlaceholders;
            } else {
                ++l.wholePlaceholders;
                if (c == '0') seenZero = true;
                // Every placeholder from the first zero on forces a digit, so "#0##" has a minimum
                // of three whole digits.
                if (seenZero) ++l.minWhole;
            }
        } else if (c == ',') {
            if (!afterPoint) ++pendingCommas;
        } else if (c == '.') {
            if (!afterPoint) {
                l.scaleThousands += pendingCommas;
                pendingCommas = 0;
                afterPoint = true;
            }
        } else if (c == '%') {
            // Only counted here for the scaling; ApplyLayout copies the sign itself to the output
            // like any literal.
            ++l.percent;
        } else if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < f.size() &&
                   static_cast<unsigned char>(f[i + 1]) == 0x80 &&
                   static_cast<unsigned char>(f[i + 2]) == 0xB0) {
            ++l.permille;  // U+2030
            i += 2;
        }
    }
    if (!afterPoint) l.scaleThousands += pendingCommas;
    return l;
}

std::string ApplyLayout(std::string_view f, const CustomLayout& l, const FixedParts& p,
                        bool withSign) {
    // A whole part of zero is dropped first and brought back only if the pattern demands digits,
    // so 0.5 is ".5" under "#.##" but "0.5" under "0.##".
    std::string whole = p.whole == "0" ? "" : p.whole;
    if (static_cast<int>(whole.size()) < l.minWhole)
        whole.insert(0, static_cast<std::size_t>(l.minWhole) - whole.size(), '0');
    std::string fraction = p.fraction;
    // Zeros that stand under a '#' are removed from the end, but not past the last '0'
    // placeholder: 1.5 under "0.00##" arrives as "5000" and is cut to "50".
    while (static_cast<int>(fraction.size()) > l.minFraction && !fraction.empty() &&
           fraction.back() == '0')
        fraction.pop_back();

    const int wholeLen = static_cast<int>(whole.size());
    std::string out;
    if (withSign) out.push_back('-');
    int placeholder = 0;  // whole placeholders seen
    int fractionIndex = 0;
    bool afterPoint = false;
    char quote = 0;
    // Writes one whole digit and the group comma due after it. Commas depend on the digit's place
    // in the number, not on where the pattern has its comma.
    auto emitDigit = [&](int j) {
        out.push_back(whole[static_cast<std::size_t>(j)]);
        const int left = wholeLen - 1 - j;
        if (l.group && left > 0 && left % 3 == 0) out.push_back(',');
    };
    for (std::size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out.push_back(c);
            continue;
        }
        if (c == '\\') {
            if (i + 1 < f.size()) out.push_back(f[++i]);
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c == '0' || c == '#') {
            if (afterPoint) {
                if (fractionIndex < static_cast<int>(fraction.size()))
                    out.push_back(fraction[static_cast<std::size_t>(fractionIndex)]);
                ++fractionIndex;
                continue;
            }
            // Lines the digits up with the placeholders from the right. Surplus digits come out at
            // the first placeholder, so 12345 under "00-00" gives "123-45". With too few digits
            // the offset is negative and the leading placeholders write nothing.
            const int offset = wholeLen - l.wholePlaceholders;  // extra leading digits
            if (placeholder == 0)
                for (int j = 0; j < offset; ++j)
                    emitDigit(j);
            const int j = placeholder + offset;
            if (j >= 0 && j < wholeLen) emitDigit(j);
            ++placeholder;
        } else if (c == ',') {
            continue;
        } else if (c == '.') {
            if (!afterPoint) {
                afterPoint = true;
                // A pattern without whole placeholders still shows the whole part, so 12.5 under
                // ".00" gives "12.50".
                if (placeholder == 0 && wholeLen > 0)
                    for (int j = 0; j < wholeLen; ++j)
                        emitDigit(j);
                // The point is written only if fraction digits remain, so 3 under "0.##" gives
                // "3".
                if (!fraction.empty()) out.push_back('.');
            } else {
                out.push_back(c);
            }
        } else {
            out.push_back(c);
        }
    }
    return out;
}

template <typename Fixer>
std::string FormatCustom(std::string_view format, bool negative, bool isZero, Fixer fixed) {
    const std::vector<std::string> sections = SplitSections(format);
    std::string_view section = sections[0];
    bool signInSection = false;
    // An empty section counts as absent, so zero and negative values fall back to the first one.
    if (isZero && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    } else if (negative && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        // A dedicated negative section supplies its own marking, such as parentheses, so no minus
        // is added in front of it.
        signInSection = true;
    }
    const CustomLayout l = ReadLayout(section);
    // Percent moves the point two places right, per mille three, and each scaling comma three
    // left. With "0.0%", 0.125 is asked for as shift 2 with one place and comes back as 12.5.
    const int shift = 2 * l.percent + 3 * l.permille - 3 * l.scaleThousands;
    const FixedParts p = fixed(shift, l.fractionPlaceholders);
    // A value that rounds to nothing but zeros loses its minus: -0.001 under "0.00" is "0.00".
    const bool allZero =
        std::all_of(p.whole.begin(), p.whole.end(), [](char c) { return c == '0'; }) &&
        std::all_of(p.fraction.begin(), p.fraction.end(), [](char c) { return c == '0'; });
    const bool sign = negative && !signInSection && !allZero;
    return ApplyLayout(section, l, p, sign);
}

double Pow10(int n) {
    return std::pow(10.0, n);
}

// ---------------------------------------------------------------- dates

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
// Starts at Sunday to match the numbering of DateTime::DayOfWeek, which is used directly as the
// index here.
constexpr std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

// Maps a one-letter format to its pattern, or to an empty view that DatePattern treats as an
// error. Quoted parts are literal text, so the T in 's' and 'o' is not read as a specifier.
std::string_view StandardDatePattern(char c) {
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            return {};
    }
}

// A format of one character is taken as a standard name, not as a pattern, so a single custom
// specifier has to be written with a percent sign, as in "%d". For longer formats the result is a
// view of the caller's text and lives no longer than it.
std::string_view DatePattern(std::string_view format) {
    if (format.empty()) return "MM/dd/yyyy HH:mm:ss";
    if (format.size() == 1) {
        const std::string_view p = StandardDatePattern(format[0]);
        if (p.empty()) ThrowBadSpecifier();
        return p;
    }
    return format;
}

// Counts how often the character at i repeats from there on. The index must be inside the text, so
// the result is at least one and loops that advance by it make progress.
std::size_t RunLength(std::string_view f, std::size_t i) {
    std::size_t n = 1;
    while (i + n < f.size() && f[i + n] == f[i])
        ++n;
    return n;
}

// The width counts digits only; a minus sign comes on top, so -5 with width 2 is "-05".
std::string Padded(long long v, std::size_t width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// Fraction digits of a millisecond value: n digits (n up to 7).
std::string FractionDigits(int millisecond, std::size_t n) {
    // Three digits of milliseconds followed by four zeros give seven places: 45 becomes "0450000",
    // and two places of that are "04". Extra digits are cut, not rounded.
    std::string s = Padded(millisecond, 3) + "0000";
    return s.substr(0, std::min<std::size_t>(n, 7));
}

// Moves pos only on a match, so a caller can try several names from the same position. pos must
// not lie beyond the end of the text, because the subtraction is unsigned.
bool MatchName(std::string_view text, std::size_t& pos, std::string_view name) {
    if (text.size() - pos < name.size()) return false;
    if (!Text::EqualsIgnoreCase(text.substr(pos, name.size()), name)) return false;
    pos += name.size();
    return true;
}

// No date field needs more than nine digits, and nine always fit in an int.
constexpr std::size_t kMaxFieldDigits = 9;

// Reads as many digits as it can up to maxLen and fails if there are fewer than minLen. On failure
// pos and out stay unchanged. A minLen of zero succeeds without reading anything and sets out to
// 0.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t minLen, std::size_t maxLen,
                int& out) {
    if (minLen > kMaxFieldDigits) return false;
    maxLen = std::min(maxLen, kMaxFieldDigits);
    std::size_t n = 0;
    int v = 0;
    while (n < maxLen && pos + n < text.size() && IsDigit(text[pos + n])) {
        v = v * 10 + (text[pos + n] - '0');
        ++n;
    }
    if (n < minLen) return false;
    pos += n;
    out = v;
    return true;
}

// Counts days from 1970-01-01 in the Gregorian calendar, negative before it. Years are treated as
// starting in March, which puts the leap day at the very end, and are grouped into blocks of 400
// years, each 146097 days long.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February belong to the previous March-based year.
    y -= m <= 2;
    // Rounds towards negative infinity, so that the year within the block is always 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 gives the days before that month: April is
    // month 1 and yields 31. Adding -3 to an unsigned m relies on wraparound, which gives the
    // right result because m is above 2 there.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant makes 1970-01-01 day 0: that date has 584388 days in full blocks and 135080
    // within its own, together 719468.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

}  // namespace

// ---------------------------------------------------------------- Text: basics

bool Text::IsWhiteSpace(char c) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    // Unicode spaces are not recognised.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Returns a view into the same characters, so the result is valid only as long as the original
// text is.
std::string_view Text::Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Keeps empty pieces: "a,,b" gives three, a trailing separator adds an empty last one, and an
// empty text gives a single empty string.
std::vector<std::string> Text::Split(std::string_view text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Appends one code point in one to four bytes. The lead byte holds the top bits and each further
// byte six more: U+00A4 becomes 0xC2 0xA4.
void Text::AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Folds only ASCII letters, so other characters have to match byte for byte.
bool Text::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    return true;
}

// ---------------------------------------------------------------- Text: parses

std::optional<std::int32_t> Text::TryParseInt32(std::string_view text) {
    // Parsed in 64 bits against the Int32 limits, so the narrowing cast at the end cannot lose
    // anything. A malformed text and an out-of-range value both give an empty result.
    std::int64_t v = 0;
    if (ParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max(), v) != ParseStatus::Ok)
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::optional<std::int64_t> Text::TryParseInt64(std::string_view text) {
    std::int64_t v = 0;
    if (ParseInteger(text, std::numeric_limits<std::int64_t>::min(),
                     std::numeric_limits<std::int64_t>::max(), v) != ParseStatus::Ok)
        return std::nullopt;
    return v;
}

// A number too large for a float is not a failure here: ParseFloating turns it into an infinity.
std::optional<float> Text::TryParseFloat(std::string_view text) {
    float v = 0;
    if (ParseFloating(text, v) != ParseStatus::Ok) return std::nullopt;
    return v;
}

std::optional<double> Text::TryParseDouble(std::string_view text) {
    double v = 0;
    if (ParseFloating(text, v) != ParseStatus::Ok) return std::nullopt;
    return v;
}

// Accepts just the two words in any case, with white space around them; "1" and "0" are refused.
std::optional<bool> Text::TryParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "True")) return true;
    if (EqualsIgnoreCase(text, "False")) return false;
    return std::nullopt;
}

std::int32_t Text::ParseInt32(std::string_view text) {
    std::int64_t v = 0;
    const ParseStatus s = ParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max(), v);
    if (s != ParseStatus::Ok) ThrowParse(s, "an Int32");
    return static_cast<std::int32_t>(v);
}

std::int64_t Text::ParseInt64(std::string_view text) {
    std::int64_t v = 0;
    const ParseStatus s = ParseInteger(text, std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max(), v);
    if (s != ParseStatus::Ok) ThrowParse(s, "an Int64");
    return v;
}

float Text::ParseFloat(std::string_view text) {
    float v = 0;
    const ParseStatus s = ParseFloating(text, v);
    if (s != ParseStatus::Ok) ThrowParse(s, "a Single");
    return v;
}

double Text::ParseDouble(std::string_view text) {
    double v = 0;
    const ParseStatus s = ParseFloating(text, v);
    if (s != ParseStatus::Ok) ThrowParse(s, "a Double");
    return v;
}

bool Text::ParseBool(std::string_view text) {
    if (auto v = TryParseBool(text)) return *v;
    throw FormatError("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

std::optional<long long> Text::TryParseEnumValue(const std::vector<EnumEntry>& entries,
                                                 std::string_view text, bool ignoreCase) {
    // The first character decides the route: a digit or a sign means a number, and such a text is
    // never compared with the names.
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (IsDigit(text.front()) || text.front() == '-' || text.front() == '+') {
        std::int64_t v = 0;
        if (ParseInteger(text, std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::int64_t>::max(), v) != ParseStatus::Ok)
            return std::nullopt;
        // A number is taken only when it names a member: an undefined value is bad data.
        for (const auto& e : entries)
            if (e.value == v) return v;
        return std::nullopt;
    }
    // The first matching entry wins, so the order of the list matters if two names are equal when
    // case is ignored.
    for (const auto& e : entries)
        if (EnumNameEquals(e.name, text, ignoreCase)) return e.value;
    return std::nullopt;
}

// ---------------------------------------------------------------- Text: number text

std::string Text::FormatInteger(std::int64_t value, bool isSigned, int bits,
                                std::string_view format) {
    const bool negative = isSigned && value < 0;
    // Unsigned negation gives the right magnitude even for the lowest int64. When isSigned is
    // false, the argument carries the bits of an unsigned number, so -1 stands for
    // 18446744073709551615.
    const std::uint64_t magnitude =
        negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const auto standard = ParseStandard(format);
    if (!standard) {
        return FormatCustom(format, negative, magnitude == 0, [&](int shift, int decimals) {
            // Without scaling the digits come straight from the integer and stay exact; only
            // percent, per mille and thousands scaling go through a double.
            if (shift == 0) return FixedOfInteger(magnitude, negative, decimals);
            const double v = static_cast<double>(magnitude) * Pow10(shift);
            FixedParts p = FixedOf(v, decimals);
            p.negative = negative;
            return p;
        });
    }
    const int prec = standard->precision;
    switch (standard->letter) {
        case 'D':
        case 'd': {
            // The precision is a minimum number of digits and does not count the sign: -5 with
            // "D3" is "-005".
            std::string s = std::to_string(magnitude);
            if (prec > 0 && static_cast<int>(s.size()) < prec)
                s.insert(0, static_cast<std::size_t>(prec) - s.size(), '0');
            return negative ? "-" + s : s;
        }
        case 'X':
        case 'x': {
            std::uint64_t bitsValue = static_cast<std::uint64_t>(value);
            // Hexadecimal shows the two's complement bits of the original type, so -1 with 8 bits
            // is "FF" and not sixteen digits. The 64-bit case skips the mask because shifting by
            // the full width is undefined.
            if (bits < 64) bitsValue &= (std::uint64_t{1} << bits) - 1u;
            std::array<char, 32> buf{};
            auto res = std::to_chars(buf.data(), buf.data() + buf.size(), bitsValue, 16);
            std::string s(buf.data(), res.ptr);
            if (standard->letter == 'X')
                std::transform(s.begin(), s.end(), s.begin(),
                               [](char c) { return (c >= 'a' && c <= 'f') ? c - 32 : c; });
            if (prec > 0 && static_cast<int>(s.size()) < prec)
                s.insert(0, static_cast<std::size_t>(prec) - s.size(), '0');
            return s;
        }
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            // Rounding works on the decimal digits, not on a double: 12345 with "G3" becomes "123"
            // with scale 5, which is beyond three digits and prints as "1.23E+04".
            DecimalDigits d = IntegerDigits(magnitude, negative);
            if (prec > 0 && (standard->letter == 'G' || standard->letter == 'g')) {
                RoundSignificant(d, prec);
                return GeneralText(d, prec, standard->letter == 'g' ? 'e' : 'E');
            }
            return negative ? "-" + std::to_string(magnitude) : std::to_string(magnitude);
        }
        default:
            break;
    }
    // The fractional forms read an integer as the same value with no fraction.
    if (magnitude <= (std::uint64_t{1} << 53))
        return ToString(negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude),
                        format);
    const int decimals = prec < 0 ? 2 : prec;
    switch (standard->letter) {
        case 'F':
        case 'f':
            return JoinFixed(FixedOfInteger(magnitude, negative, decimals), false);
        case 'N':
        case 'n':
            return JoinFixed(FixedOfInteger(magnitude, negative, decimals), true);
        default:
            return ToString(
                negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude),
                format);
    }
}

namespace {

// Shared by float and double. F is kept for the shortest-digits search, while the other forms use
// the value widened to double, which is exact. generalDigits is how many whole digits the general
// form writes out before it switches to an exponent.
template <typename F>
std::string FormatFloating(F value, std::string_view format, int generalDigits) {
    const double v = static_cast<double>(value);
    // These return before the format is parsed, so a bad specifier raises no error for NaN or an
    // infinity.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    const auto standard = ParseStandard(format);
    // signbit also sees the minus of a negative zero, which the general form prints as "-0"; the
    // custom path below treats that value as unsigned.
    const bool negative = std::signbit(v);
    if (!standard) {
        return FormatCustom(format, negative && v != 0, v == 0, [&](int shift, int decimals) {
            FixedParts p = FixedOf(std::fabs(v) * Pow10(shift), decimals);
            p.negative = negative;
            return p;
        });
    }
    const int prec = standard->precision;
    switch (standard->letter) {
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            const char e = (standard->letter == 'g' || standard->letter == 'r') ? 'e' : 'E';
            if (prec > 0 && (standard->letter == 'G' || standard->letter == 'g')) {
                DecimalDigits d = SignificantDigits(v, prec);
                return GeneralText(d, prec, e);
            }
            DecimalDigits d = ShortestDigits(value);
            d.negative = negative;
            // The limit grows with the digits actually needed, so a double with 17 significant
            // whole digits is still written out, while 1e15, a single digit with scale 16, becomes
            // "1E+15".
            return GeneralText(d, std::max(static_cast<int>(d.digits.size()), generalDigits), e);
        }
        case 'F':
        case 'f':
            return JoinFixed(FixedOf(v, prec < 0 ? 2 : prec), false);
        case 'N':
        case 'n':
            return JoinFixed(FixedOf(v, prec < 0 ? 2 : prec), true);
        case 'P':
        case 'p':
            return JoinFixed(FixedOf(v * 100.0, prec < 0 ? 2 : prec), true) + " %";
        case 'C':
        case 'c': {
            // The sign is taken off before joining because negative amounts are shown in
            // parentheses. The two bytes in front are U+00A4, the generic currency sign, in UTF-8.
            FixedParts p = FixedOf(v, prec < 0 ? 2 : prec);
            const bool neg = p.negative;
            p.negative = false;
            const std::string body = "\xC2\xA4" + JoinFixed(p, true);
            return neg ? "(" + body + ")" : body;
        }
        case 'E':
        case 'e': {
            const int decimals = prec < 0 ? 6 : prec;
            DecimalDigits d = SignificantDigits(v, decimals + 1);
            std::string out = negative ? "-" : "";
            std::string digits = d.digits.empty() ? "0" : d.digits;
            // Puts back the trailing zeros that trimming removed: 1500 with "E2" has digits "15",
            // padded to "150", and prints as "1.50E+003".
            digits.resize(static_cast<std::size_t>(decimals) + 1, '0');
            out.push_back(digits[0]);
            if (decimals > 0) out += "." + digits.substr(1);
            // Zero has no digits and scale 0, which would otherwise show as exponent -1.
            const int exp = d.digits.empty() ? 0 : d.scale - 1;
            return out + ExponentText(exp, standard->letter, 3, true);
        }
        default:
            ThrowBadSpecifier();
    }
}

}  // namespace

std::string Text::ToString(double value, std::string_view format) {
    return FormatFloating(value, format, 15);
}

std::string Text::ToString(float value, std::string_view format) {
    return FormatFloating(value, format, 7);
}

// ---------------------------------------------------------------- dates

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second,
                       int millisecond) {
    // The month is checked before DaysInMonth is asked about it. A second of 60 is refused, so
    // leap seconds are not valid.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month out of range gives 0 instead of reading past the table. Century years are leap only
    // when divisible by 400: 2000 is, 1900 is not.
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[static_cast<std::size_t>(month - 1)];
}

int DateTime::DayOfWeek() const {
    const long long days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days % 7) + 11) % 7);
}

DateTime DateTime::FromTimePoint(TimePoint t, bool local) {
    const long long ms = t.time_since_epoch().count();
    long long secs = ms / 1000;
    long long rem = ms % 1000;
    // Division rounds towards zero, so times before 1970 need a correction to keep the
    // milliseconds within 0 to 999: -1 ms becomes second -1 with 999 ms.
    if (rem < 0) {
        rem += 1000;
        --secs;
    }
    const std::time_t tt = static_cast<std::time_t>(secs);
    std::tm tm{};
    if (local)
        localtime_r(&tt, &tm);
    else
        gmtime_r(&tt, &tm);
    DateTime d;
    // The C structure counts years from 1900 and months from 0; ToTimePoint reverses both.
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.millisecond = static_cast<int>(rem);
    return d;
}

DateTime::TimePoint DateTime::ToTimePoint(bool local) const {
    using namespace std::chrono;
    long long secs = 0;
    if (local) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        // Lets mktime work out whether daylight saving time applies to that date.
        tm.tm_isdst = -1;
        secs = static_cast<long long>(std::mktime(&tm));
    } else {
        // The UTC route is plain arithmetic and does not depend on the time zone. DaysFromCivil
        // returns a long long, so the multiplication is done in 64 bits.
        secs =
            DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
            hour * 3600 + minute * 60 + second;
    }
    return TimePoint(seconds(secs) + milliseconds(millisecond));
}

std::string Text::ToString(const DateTime& value, std::string_view format) {
    // The pattern is handled in runs of one repeated letter, the length of the run choosing the
    // width or style. Cases that consume a different amount set i themselves and use continue to
    // skip the common step at the end.
    const std::string_view f = DatePattern(format);
    std::string out;
    for (std::size_t i = 0; i < f.size();) {
        const char c = f[i];
        const std::size_t n = RunLength(f, i);
        switch (c) {
            case 'y':
                // For 2005, "y" gives 5, "yy" gives 05 and "yyyy" gives 2005.
                out += n == 1   ? std::to_string(value.year % 100)
                       : n == 2 ? Padded(value.year % 100, 2)
                                : Padded(value.year, n);
                break;
            case 'M':
                // Three letters give the first three characters of the name, four or more the full
                // name. The month must be 1 to 12, as it indexes the table.
                out += n == 1   ? std::to_string(value.month)
                       : n == 2 ? Padded(value.month, 2)
                       : n == 3 ? std::string(kMonths[static_cast<std::size_t>(value.month - 1)])
                                      .substr(0, 3)
                                : std::string(kMonths[static_cast<std::size_t>(value.month - 1)]);
                break;
            case 'd':
                out += n == 1   ? std::to_string(value.day)
                       : n == 2 ? Padded(value.day, 2)
                       : n == 3 ? std::string(kDays[static_cast<std::size_t>(value.DayOfWeek())])
                                      .substr(0, 3)
                                : std::string(kDays[static_cast<std::size_t>(value.DayOfWeek())]);
                break;
            case 'H':
                out += n == 1 ? std::to_string(value.hour) : Padded(value.hour, 2);
                break;
            case 'h': {
                // Midnight and noon both show as 12, and 13 becomes 1.
                const int h12 = value.hour % 12 == 0 ? 12 : value.hour % 12;
                out += n == 1 ? std::to_string(h12) : Padded(h12, 2);
                break;
            }
            case 'm':
                out += n == 1 ? std::to_string(value.minute) : Padded(value.minute, 2);
                break;
            case 's':
                out += n == 1 ? std::to_string(value.second) : Padded(value.second, 2);
                break;
            case 'f':
                out += FractionDigits(value.millisecond, n);
                break;
            case 'F': {
                std::string digits = FractionDigits(value.millisecond, n);
                while (!digits.empty() && digits.back() == '0')
                    digits.pop_back();
                // When no fraction digits are left, the point just written is taken back, so
                // "ss.FFF" with 0 ms ends after the seconds.
                if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                out += digits;
                break;
            }
            case 't': {
                const std::string ampm = value.hour < 12 ? "AM" : "PM";
                out += n == 1 ? ampm.substr(0, 1) : ampm;
                break;
            }
            case 'g':
                out += "A.D.";
                break;
            case '\'':
            case '"': {
                // The literal runs to the next quote of the same kind, so the other kind can
                // appear inside it.
                const std::size_t end = f.find(c, i + 1);
                if (end == std::string_view::npos) throw FormatError("Unterminated quote.");
                out += f.substr(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 < f.size()) out.push_back(f[i + 1]);
                i += 2;
                continue;
            case '%':
                // Steps over the percent sign alone; the specifier behind it is then read as a run
                // of its own.
                i += 1;
                continue;
            default:
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

std::optional<DateTime> Text::TryParseExact(std::string_view text, std::string_view format) {
    std::string_view f;
    try {
        // An unknown one-letter format throws in DatePattern; here it becomes an empty result,
        // like other failures to parse.
        f = DatePattern(format);
    } catch (const FormatError&) {
        return std::nullopt;
    }
    DateTime d;
    // -1 marks a part that the pattern did not supply. These three are kept aside because they can
    // only be resolved once the whole text has been read.
    int hour12 = -1;
    int pm = -1;
    int weekday = -1;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < f.size();) {
        const char c = f[i];
        const std::size_t n = RunLength(f, i);
        // A single letter accepts one or two digits, a longer run exactly its own length: "d"
        // reads "5" or "05", while "dd" reads only "05".
        const std::size_t minLen = n == 1 ? 1 : n;
        const std::size_t maxLen = n == 1 ? 2 : n;
        bool ok = true;
        switch (c) {
            case 'y':
                if (n <= 2) {
                    int yy = 0;
                    ok = ReadDigits(text, pos, minLen, maxLen, yy);
                    // Short years fall between 1950 and 2049: 49 gives 2049 and 50 gives 1950.
                    d.year = yy < 50 ? 2000 + yy : 1900 + yy;
                } else {
                    ok = ReadDigits(text, pos, n, n, d.year);
                }
                break;
            case 'M':
                if (n <= 2) {
                    ok = ReadDigits(text, pos, minLen, maxLen, d.month);
                } else {
                    ok = false;
                    // Stops at the first name that matches; MatchName leaves pos alone for the
                    // others.
                    for (std::size_t m = 0; m < kMonths.size() && !ok; ++m) {
                        const std::string name(kMonths[m]);
                        if (MatchName(text, pos, n == 3 ? name.substr(0, 3) : name)) {
                            d.month = static_cast<int>(m) + 1;
                            ok = true;
                        }
                    }
                }
                break;
            case 'd':
                if (n <= 2) {
                    ok = ReadDigits(text, pos, minLen, maxLen, d.day);
                } else {
                    ok = false;
                    for (std::size_t w = 0; w < kDays.size() && !ok; ++w) {
                        const std::string name(kDays[w]);
                        if (MatchName(text, pos, n == 3 ? name.substr(0, 3) : name)) {
                            weekday = static_cast<int>(w);
                            ok = true;
                        }
                    }
                }
                break;
            case 'H':
                ok = ReadDigits(text, pos, minLen, maxLen, d.hour);
                break;
            case 'h':
                ok = ReadDigits(text, pos, minLen, maxLen, hour12);
                break;
            case 'm':
                ok = ReadDigits(text, pos, minLen, maxLen, d.minute);
                break;
            case 's':
                ok = ReadDigits(text, pos, minLen, maxLen, d.second);
                break;
            case 'f':
            case 'F': {
                int frac = 0;
                const std::size_t start = pos;
                // 'f' demands exactly n digits, whereas 'F' accepts fewer, even none.
                ok = ReadDigits(text, pos, c == 'f' ? n : 0, n, frac);
                const std::size_t got = pos - start;
                // Keep milliseconds: scale to three digits.
                std::string digits(text.substr(start, got));
                // Pads or cuts to three digits, so "5" means 500 ms and "1234567" is cut to 123
                // ms.
                digits.resize(3, '0');
                d.millisecond =
                    (digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0');
                break;
            }
            case 't':
                if (MatchName(text, pos, n == 1 ? "A" : "AM"))
                    pm = 0;
                else if (MatchName(text, pos, n == 1 ? "P" : "PM"))
                    pm = 1;
                else
                    ok = false;
                break;
            case '\'':
            case '"': {
                const std::size_t end = f.find(c, i + 1);
                if (end == std::string_view::npos) return std::nullopt;
                const std::string_view lit = f.substr(i + 1, end - i - 1);
                // Quoted text has to match exactly, including case. If the text ends early, the
                // substring is shorter and the comparison fails.
                if (text.substr(pos, lit.size()) != lit) return std::nullopt;
                pos += lit.size();
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= f.size() || pos >= text.size() || text[pos] != f[i + 1])
                    return std::nullopt;
                ++pos;
                i += 2;
                continue;
            case '%':
                i += 1;
                continue;
            default:
                for (std::size_t k = 0; k < n; ++k, ++pos)
                    if (pos >= text.size() || text[pos] != c) return std::nullopt;
                break;
        }
        if (!ok) return std::nullopt;
        i += n;
    }
    // The pattern has to account for the whole text. Nothing is trimmed, so trailing spaces fail
    // here.
    if (pos != text.size()) return std::nullopt;
    if (hour12 >= 0) {
        if (hour12 < 1 || hour12 > 12) return std::nullopt;
        // Taking the remainder first makes 12 AM hour 0 and 12 PM hour 12. Without a marker the
        // hour counts as morning.
        d.hour = hour12 % 12 + (pm == 1 ? 12 : 0);
    } else if (pm == 1 && d.hour < 12) {
        d.hour += 12;
    }
    if (!DateTime::IsValid(d.year, d.month, d.day, d.hour, d.minute, d.second, d.millisecond))
        return std::nullopt;
    // Runs after the validity check, because DayOfWeek needs a real date. A weekday name in the
    // text must agree with the date.
    if (weekday >= 0 && weekday != d.DayOfWeek()) return std::nullopt;
    return d;
}

DateTime Text::ParseExact(std::string_view text, std::string_view format) {
    if (auto d = TryParseExact(text, format)) return *d;
    throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

// ---------------------------------------------------------------- composite format

std::string FormatArg::ToText(std::string_view format) const {
    // One overload for each type an argument can hold. Booleans and strings ignore the format
    // text; the others pass it on to their formatter.
    struct Visitor {
        std::string_view format;
        std::string operator()(const Integer& i) const {
            return Text::FormatInteger(i.value, i.isSigned, i.bits, format);
        }
        std::string operator()(float v) const { return Text::ToString(v, format); }
        std::string operator()(double v) const { return Text::ToString(v, format); }
        std::string operator()(bool v) const { return Text::ToString(v); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const DateTime& d) const { return Text::ToString(d, format); }
    };
    return std::visit(Visitor{format}, value_);
}

namespace {
constexpr int kMaxAlignment = 1000000;
}  // namespace

// Copies the text and replaces each {index,alignment:format}, where the last two parts are
// optional. Doubled braces stand for a single one, and a lone closing brace is an error.
std::string Text::FormatList(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    const auto bad = [] { return FormatError("Input string was not in a correct format."); };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                ++i;
                continue;
            }
            throw bad();
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            ++i;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) throw bad();
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view itemFormat;
        // The format is split off before the alignment is looked for, so the comma in "{0:#,##0}"
        // belongs to the number pattern.
        if (const auto colon = item.find(':'); colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        std::string_view alignText;
        if (const auto comma = item.find(','); comma != std::string_view::npos) {
            alignText = Trim(item.substr(comma + 1));
            item = item.substr(0, comma);
        }
        item = Trim(item);
        // TryParseInt32 would accept a sign, so the index is first required to consist of digits
        // only.
        if (item.empty() || !std::all_of(item.begin(), item.end(), IsDigit)) throw bad();
        const auto index = TryParseInt32(item);
        if (!index || *index >= static_cast<int>(args.size()))
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less "
                "than the size of the argument list.");
        std::string piece = args[static_cast<std::size_t>(*index)].ToText(itemFormat);
        if (!alignText.empty()) {
            const auto align = TryParseInt32(alignText);
            // The platform's own limit: a width of a million or more is a format error.
            if (!align || *align <= -kMaxAlignment || *align >= kMaxAlignment) throw bad();
            const std::size_t width = static_cast<std::size_t>(std::abs(*align));
            // A positive width pads on the left and a negative one on the right: "42" with 5 gets
            // three leading spaces. The width counts bytes, and longer text is never cut.
            if (piece.size() < width) {
                if (*align < 0)
                    piece.append(width - piece.size(), ' ');
                else
                    piece.insert(0, width - piece.size(), ' ');
            }
        }
        out += piece;
        // Stops on the closing brace; the loop's own increment then moves past it.
        i = close;
    }
    return out;
}

}  // namespace engine
