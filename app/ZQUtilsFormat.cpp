// ZQUtils: random draws, colour and hex texts, dates and durations, asserts.
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "app/ZQUtils.h"
#include "engine/core/Log.h"
#include "engine/services/DeviceInfo.h"

namespace {

// Returns -1 for anything that is not a hex digit; callers must test for it before doing
// arithmetic.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Up to eight hex digits as the bits of an int (eight digits with the top bit set are negative).
std::uint32_t ParseHexWord(std::string_view hex) {
    hex = engine::Text::Trim(hex);
    if (hex.empty()) throw engine::FormatError("Input string was not in a correct format.");
    // The sum is kept in 64 bits and checked after each digit, so a value too large is seen before
    // it can wrap. The limit is on the value, not the length: leading zeros are free, and
    // "0000000001" gives 1.
    std::uint64_t v = 0;
    for (const char c : hex) {
        const int d = HexValue(c);
        if (d < 0) throw engine::FormatError("Input string was not in a correct format.");
        v = v * 16 + static_cast<std::uint64_t>(d);
        if (v > 0xFFFFFFFFull)
            throw engine::OverflowError("Value was either too large or too small for an Int32.");
    }
    return static_cast<std::uint32_t>(v);
}

// Needs at least two characters, which HexToColor ensures by checking the length first. "80" is
// 128, giving about 0.502.
float HexByte(std::string_view two) {
    const int hi = HexValue(two[0]), lo = HexValue(two[1]);
    if (hi < 0 || lo < 0) throw engine::FormatError("Could not find any recognizable digits.");
    return static_cast<float>(hi * 16 + lo) / 255.0f;
}

std::vector<std::string> SplitAny(std::string_view text,
                                  const std::vector<std::string>& separators) {
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t matched = 0;
        // The first separator in the list that matches wins, so a longer one must stand before a
        // shorter one that begins it.
        for (const std::string& sep : separators) {
            // An empty separator would match everywhere with length 0, which the code below reads
            // as no match, so it is passed over.
            if (!sep.empty() && text.substr(i, sep.size()) == sep) {
                matched = sep.size();
                break;
            }
        }
        if (matched == 0) {
            piece += text[i++];
            continue;
        }
        // Empty pieces are dropped: "5--9" split at "-" gives just "5" and "9".
        if (!piece.empty()) pieces.push_back(piece);
        piece.clear();
        i += matched;
    }
    if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

std::size_t CodePointCount(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Byte length of the first `count` code points.
std::size_t CodePointPrefix(std::string_view s, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < s.size(); ++i) {
        // Stops at the lead byte of the first code point past the count; seen moves on only at
        // lead bytes. For "aéb" and a count of 2 it stops at byte 3, after both bytes of the é. A
        // count beyond the end gives the whole length.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return i;
}

std::string TwoDigits(int v) {
    return engine::Text::Format("{0:00}", v);
}

}  // namespace

// One generator, made on first use, serves the draws here and the upload boundary in
// UploadToServer.
engine::RandomGenerator& ZQUtils::rand() {
    static engine::RandomGenerator generator;
    return generator;
}

int ZQUtils::RandomInt(int max) {
    return rand().Next(max);
}

int ZQUtils::RandomInt(int min, int max) {
    return rand().Next(min, max);
}

int ZQUtils::GetRandomFormDistance(int min, int max) {
    // An empty or reversed range gives min without drawing a number.
    return min >= max ? min : rand().Next(min, max);
}

int ZQUtils::GetRandomFormDistance(std::string_view text,
                                   const std::vector<std::string>& separators) {
    try {
        const auto pieces = SplitAny(text, separators);
        // Pieces after the second are ignored: "3~7~9" split at "~" draws from 3 and 7.
        if (pieces.size() < 2)
            throw std::out_of_range("Index was outside the bounds of the array.");
        return GetRandomFormDistance(engine::Text::ParseInt32(pieces[0]),
                                     engine::Text::ParseInt32(pieces[1]));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("GetRandomFormDistance Error:") + e.what());
        // Too few pieces and numbers that do not parse both end here. Callers see 0, which can
        // also be a real draw, so only the log tells them apart.
        return 0;
    }
}

engine::Vector3 ZQUtils::RandomPositionAroundPos(const engine::Vector3& position, float radius) {
    // The negated comparison also catches NaN. A zero, negative or infinite radius gives the
    // centre back unchanged.
    if (!(radius > 0.0f) || !std::isfinite(radius)) return position;
    // The area of a disc grows with the square of its radius, so the square root spreads the
    // points evenly; without it they would crowd the centre. A draw of 0.25 lands at half the
    // radius.
    const double r = radius * std::sqrt(rand().NextDouble());
    const double angle = 2.0 * 3.14159265358979323846 * rand().NextDouble();
    return position + engine::Vector3(static_cast<float>(r * std::cos(angle)),
                                      static_cast<float>(r * std::sin(angle)));
}

engine::Color ZQUtils::HexToColor(std::string_view hex) {
    // Nine characters are taken as a prefix and eight digits; the first is dropped without a look
    // at what it is.
    if (hex.size() == 9) hex.remove_prefix(1);
    if (hex.size() != 8)
        throw engine::FormatError("A colour needs eight hexadecimal digits: " + std::string(hex));
    // The order is red, green, blue, alpha: "#FF800040" gives 1, 0.502, 0 and 0.251.
    return {HexByte(hex.substr(0, 2)), HexByte(hex.substr(2, 2)), HexByte(hex.substr(4, 2)),
            HexByte(hex.substr(6, 2))};
}

std::string ZQUtils::ColorToHex(const engine::Color32& c) {
    // Alpha is left out, so the text always has seven characters, the length from which HexToInt
    // strips the prefix.
    return "#" + engine::Text::ToString(c.r, "X2") + engine::Text::ToString(c.g, "X2") +
           engine::Text::ToString(c.b, "X2");
}

int ZQUtils::HexToInt(std::string_view hex) {
    // Only a text of seven characters loses its first one: "#FF8000" gives 16744448. At other
    // lengths a leading # reaches ParseHexWord and throws.
    if (hex.size() == 7) hex.remove_prefix(1);
    return static_cast<int>(ParseHexWord(hex));
}

engine::Color ZQUtils::IntToColor(int value) {
    const auto word = static_cast<std::uint32_t>(value);
    // Words up to 0xFFFFFF are read as RRGGBB and made opaque; larger ones are read as RRGGBBAA.
    // Negative ints become large words here, so -1 is opaque white.
    if (word <= 0xFFFFFFu)
        return {static_cast<float>(word >> 16) / 255.0f,
                static_cast<float>((word >> 8) & 0xFF) / 255.0f,
                static_cast<float>(word & 0xFF) / 255.0f, 1.0f};
    return HexToColor(engine::Text::ToString(word, "X8"));
}

engine::Color32 ZQUtils::ToColor32(const engine::Color& c) {
    const auto byte = [](float v) {
        // NaN and both infinities become 0, so positive infinity does not turn into 255.
        if (!std::isfinite(v)) return std::uint8_t{0};
        return static_cast<std::uint8_t>(
            engine::Mathf::RoundToInt(engine::Mathf::Clamp01(v) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

int ZQUtils::ColorToInt(const engine::Color& c) {
    // Alpha is lost on the way through ColorToHex. The result lies between 0 and 0xFFFFFF, which
    // IntToColor turns back into an opaque colour.
    return HexToInt(ColorToHex(ToColor32(c)));
}

double ZQUtils::ConvertToUnixTimestamp(const engine::DateTime& value, bool utc) {
    const auto since = value.ToTimePoint(!utc).time_since_epoch();
    // floor goes down for times before 1970 too: -0.5 becomes -1, where a cast would give 0.
    return std::floor(std::chrono::duration<double>(since).count());
}

int ZQUtils::ConvertToUnixTimestampInDay(const engine::DateTime& value, bool utc) {
    // A day that has begun counts in full: 86400 seconds give 1, and 86401 give 2.
    return static_cast<int>(std::ceil(ConvertToUnixTimestamp(value, utc) / 86400.0));
}

engine::DateTime ZQUtils::ConvertFromUnixTimestamp(double seconds) {
    // 0001-01-01 to 9999-12-31 23:59:59.999, the calendar a date can hold.
    if (!(seconds >= -62135596800.0 && seconds < 253402300800.0))
        throw std::out_of_range(
            "The added or subtracted value results in an un-representable DateTime.");
    const auto ms = std::chrono::milliseconds(std::llround(seconds * 1000.0));
    return engine::DateTime::FromTimePoint(engine::DateTime::TimePoint(ms), false);
}

std::string ZQUtils::GetBirthdayString(const engine::DateTime& date) {
    return std::to_string(date.month);
}

engine::DateTime ZQUtils::ConvertFromString(std::string_view text, std::string_view format) {
    try {
        return engine::Text::ParseExact(text, format);
    } catch (const std::exception& e) {
        engine::Log::Error("cannot parse birthday " + std::string(text) + "-" +
                           std::string(format) + ": " + e.what());
        // A text that does not parse gives this fixed date instead of an exception, so callers
        // cannot tell it from the same date read correctly.
        return {1990, 5, 3};
    }
}

bool ZQUtils::CompareDate(const engine::DateTime& a, const engine::DateTime& b) {
    engine::Log::Info("Compare date_________");
    engine::Log::Info("Date A: " + engine::Text::ToString(a) +
                      ", Date B: " + engine::Text::ToString(b));
    engine::Log::Info("YearA: " + std::to_string(a.year) + " MonthA: " + std::to_string(a.month) +
                      " DayOfMonthA: " + std::to_string(a.day));
    // Only the calendar day counts; two times on the same day are equal.
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::string ZQUtils::DateToVNString(const engine::DateTime& date) {
    return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" +
           std::to_string(date.year);
}

std::string ZQUtils::SecondsToHMS(int totalSeconds, int format) {
    // 3725 seconds split into 1, 2 and 5: format 0 gives "01:02:05" and format 1 gives "1h 2m 5s "
    // with a space at the end.
    const int hours = totalSeconds / 3600, minutes = totalSeconds % 3600 / 60,
              seconds = totalSeconds % 60;
    std::string out;
    if (format == 0) {
        // Below an hour the hours are left out, so 65 gives "01:05".
        if (totalSeconds >= 3600) out += TwoDigits(hours) + ":";
        return out + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    }
    if (format == 1) {
        // Parts that are zero are skipped: 3600 gives "1h " and 0 gives an empty text. Any format
        // other than 0 and 1 also gives an empty text.
        if (totalSeconds >= 3600) out += std::to_string(hours) + "h ";
        if (totalSeconds % 3600 >= 60) out += std::to_string(minutes) + "m ";
        if (seconds > 0) out += std::to_string(seconds) + "s ";
    }
    return out;
}

std::string ZQUtils::MinutesToDHM(int totalMinutes, std::string_view format) {
    const int days = totalMinutes / 1440, hours = totalMinutes % 1440 / 60,
              minutes = totalMinutes % 60;
    if (!format.empty()) {
        try {
            // The caller's format gets days as {0}, hours as {1} and minutes as {2}. If it is
            // malformed, the error is logged and the built-in layout below is used.
            return engine::Text::Format(format, days, hours, minutes);
        } catch (const engine::FormatError& e) {
            engine::Log::Error("MinutesToDHM: bad format '" + std::string(format) +
                               "': " + e.what());
        }
    }
    std::string out;
    if (totalMinutes >= 1440) out += std::to_string(days) + "d ";
    if (totalMinutes % 1440 >= 60) out += std::to_string(hours) + "h ";
    // Minutes are written even when zero, so 1500 gives "1d 1h 0m " and the result is never empty.
    return out + std::to_string(minutes) + "m ";
}

std::string ZQUtils::CropString(std::string_view text, int len) {
    if (text.empty()) return "";
    // Counted in characters, not bytes, so a crop never splits one.
    const std::size_t keep = static_cast<std::size_t>(std::max(len, 0));
    // Cuts only when the result with its three dots is shorter than the text. With len 5, eight
    // characters stay whole and nine become five plus the dots. The signed arithmetic keeps the
    // subtraction from wrapping for texts under three characters.
    if (static_cast<long long>(len) < static_cast<long long>(CodePointCount(text)) - 3)
        return std::string(text.substr(0, CodePointPrefix(text, keep))) + "...";
    return std::string(text);
}

bool ZQUtils::IsLowPerformanceDevice() {
    return engine::DeviceInfo::SystemMemorySize() < 1500;
}

// Only writes a log line, at Info level in both cases; execution goes on after a failed check, so
// callers must not rely on it to stop them.
void ZQUtils::Assert(bool expression, std::string_view label, const engine::Object* context) {
    engine::Log::Info(engine::Text::Format(
        "<b><color=#0080ff>[{3}]</color></b> <i><color=#ffff00>{0}</color></i>: "
        "<b><color={1}>{2}</color></b>",
        label, expression ? "#00ff00" : "#ff5655", expression ? "OK" : "FAILED",
        context ? context->TypeName() : std::string("ASSERT")));
}
