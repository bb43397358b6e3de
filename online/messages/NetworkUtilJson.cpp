// The readers of the profile maps; apart from NetworkUtil.cpp so that the unit which logs does
// not compile the JSON library.
#include "online/messages/NetworkUtil.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <set>
#include <stdexcept>
#include <string_view>

#include "online/transport/JsonDepth.h"
#include "online/transport/RecordJson.h"

using Json = nlohmann::ordered_json;

namespace {

// A member name that is a decimal integer (optional sign, white space around).
std::optional<int> IntegerName(std::string_view name) {
    // The cast matters: isspace is undefined for a negative char, which a UTF-8 byte can be.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!name.empty() && space(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && space(name.back()))
        name.remove_suffix(1);
    if (name.empty()) return std::nullopt;
    const bool negative = name[0] == '-';
    if (name[0] == '-' || name[0] == '+') name.remove_prefix(1);
    if (name.empty()) return std::nullopt;
    long long v = 0;
    for (const char c : name) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // Stopping here keeps v far from overflow however many digits follow. 2147483648 is let
        // through for the sake of -2147483648; the range check after the sign is applied rejects
        // the positive one.
        if (v > 2147483648LL) return std::nullopt;
    }
    if (negative) v = -v;
    if (v < -2147483648LL || v > 2147483647LL) return std::nullopt;
    return static_cast<int>(v);
}

// Throws instead of giving a default, which ends the caller's reading at this entry; the member
// name goes into the message.
int WholeValue(const Json& value, std::string_view where) {
    if (const auto n = Framework::Network::RecordJson::WholeNumber(value)) return *n;
    throw std::runtime_error("value of \"" + std::string(where) +
                             "\" is not a whole number: " + value.dump());
}

// Parses the text as a JSON object; repeated member names are reported through `repeated`
// (the first repeat's name and how many distinct members came before it).
Json ParseObject(const std::string& text,
                 std::optional<std::pair<std::string, std::size_t>>* repeated = nullptr) {
    // Gives empty text a clear message of its own instead of a parser error.
    if (text.empty()) throw std::runtime_error("empty text");
    Framework::Network::JsonDepth::Check(text, "text");
    std::set<std::string> seen;
    Json doc = Json::parse(text, [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Keys at depth 1 belong to the outer object; returning true keeps everything else as
        // parsed.
        if (!repeated || depth != 1 || event != Json::parse_event_t::key) return true;
        const std::string& name = parsed.get_ref<const std::string&>();
        if (seen.insert(name).second) return true;
        // Only the first repeat is recorded. For {"a":1,"b":2,"a":3} the set holds a and b at that
        // point, which gives ("a", 2).
        if (!*repeated) *repeated = std::make_pair(name, seen.size());
        // Drops the repeated member, so the first value stays in the document.
        return false;
    });
    if (!doc.is_object()) throw std::runtime_error("text is not a JSON object");
    return doc;
}

}  // namespace

std::optional<std::string> NetworkUtil::ReadStage(const std::string& text, StageMap& map) {
    try {
        const Json doc = ParseObject(text);
        for (const auto& [name, value] : doc.items()) {
            const auto id = IntegerName(name);
            // A name that is not an integer is skipped and reading goes on, whereas a bad value
            // stops it.
            if (!id) continue;
            // Names such as "1" and "+1" give the same id, and the later one overwrites the
            // earlier.
            map[*id] = StageInfo(*id, WholeValue(value, name));
        }
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::nullopt;
}

std::optional<std::string> NetworkUtil::ReadInventory(const std::string& text, InventoryMap& map) {
    try {
        std::optional<std::pair<std::string, std::size_t>> repeated;
        const Json doc = ParseObject(text, &repeated);
        std::size_t index = 0;
        for (const auto& [name, value] : doc.items()) {
            // The ordered document keeps members as they came, so index counts those before the
            // repeat. With {"a":1,"b":2,"a":3,"c":4}, a and b are stored and the loop stops at c.
            if (repeated && index == repeated->second) break;
            map[name] = InventoryInfo(name, WholeValue(value, name));
            ++index;
        }
        // Thrown after the loop so that the earlier items are already in the map; a bad value
        // among them is reported instead of the repeat.
        if (repeated) throw std::runtime_error("repeated item \"" + repeated->first + "\"");
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::nullopt;
}

std::optional<std::string> NetworkUtil::ReadAchievement(const std::string& text,
                                                        AchievementMap& map) {
    try {
        const Json doc = ParseObject(text);
        for (const auto& [name, value] : doc.items()) {
            const auto id = IntegerName(name);
            if (!id) continue;
            // Longer lists are accepted and the extra elements ignored.
            if (!value.is_array() || value.size() < 3)
                throw std::runtime_error("value of \"" + name +
                                         "\" is not a list of three numbers: " + value.dump());
            // All three values are read before the map is touched, so a bad one leaves no partial
            // entry.
            const int progress = WholeValue(value[0], name);
            // Any whole number other than 1 reads as false, not as an error.
            const bool complete = WholeValue(value[1], name) == 1;
            const bool gift = WholeValue(value[2], name) == 1;
            map[*id] = AchievmentInfo(*id, progress, complete, gift);
        }
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::nullopt;
}
