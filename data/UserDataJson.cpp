// The JSON form of the inventory kept in the preference store; apart from UserData.cpp so
// that the unit which logs does not compile the JSON library.
#include "data/UserData.h"

#include <nlohmann/json.hpp>

#include <cstdint>

std::string UserData::InventoryToJson(const InventoryMap& inventory) {
    // The plain JSON type would sort m_Count before m_Id; the ordered one keeps the order of
    // insertion.
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (const auto& [key, info] : inventory) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["m_Id"] = info.m_Id;
        entry["m_Count"] = info.m_Count;
        root[key] = std::move(entry);
    }
    // The replace handler turns bytes that are not UTF-8 into U+FFFD, where the default handler
    // would throw.
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<InventoryMap> UserData::InventoryFromJson(std::string_view text) {
    // With exceptions off, malformed text comes back as a discarded value, which the next test
    // catches.
    const auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    InventoryMap out;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_object()) return std::nullopt;
        InventoryInfo info;
        // An absent m_Id or m_Count leaves the InventoryInfo default, while one of the wrong type
        // rejects the whole text.
        if (const auto id = value.find("m_Id"); id != value.end()) {
            if (!id->is_string()) return std::nullopt;
            info.m_Id = id->get<std::string>();
        }
        if (const auto count = value.find("m_Count"); count != value.end()) {
            if (!count->is_number_integer()) return std::nullopt;
            // Read at 64 bits so that 3000000000 is refused instead of being narrowed.
            const auto n = count->get<std::int64_t>();
            if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
            info.m_Count = static_cast<int>(n);
        }
        out[key] = std::move(info);
    }
    return out;
}
