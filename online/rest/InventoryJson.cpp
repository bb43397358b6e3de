/*
 * Converts an inventory map to JSON and back, checking the shape on the way in.
 */
#include "online/rest/InventoryJson.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "online/transport/RecordJson.h"

namespace ZQFramework::HttpClient {

using Framework::Network::RecordJson;

nlohmann::ordered_json InventoryToJson(const InventoryMap& inventory) {
    auto out = nlohmann::ordered_json::object();
    for (const auto& [key, info] : inventory)
        out[key] = {{"m_Id", info.m_Id}, {"m_Count", info.m_Count}};
    return out;
}

void ReadInventory(const nlohmann::ordered_json& data, const char* name, InventoryMap& inventory) {
    const auto it = data.find(name);
    if (it == data.end() || it->is_null()) return;
    if (!it->is_object()) throw std::runtime_error(std::string(name) + " is not an object");
    // Entries gather in a local map, so a throw halfway leaves the caller's inventory untouched.
    InventoryMap read;
    for (const auto& [key, entry] : it->items()) {
        if (!entry.is_object())
            throw std::runtime_error(std::string(name) + "." + key + " is not an object");
        InventoryInfo info;
        RecordJson::Read(entry, "m_Id", info.m_Id);
        RecordJson::Read(entry, "m_Count", info.m_Count);
        read[key] = std::move(info);
    }
    // Replaces the whole map and merges nothing: a key held before but absent from the data is
    // gone, and an empty object empties the inventory.
    inventory = std::move(read);
}

}  // namespace ZQFramework::HttpClient
