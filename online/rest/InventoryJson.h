#pragma once
// The JSON form of an inventory map: {"key": {"m_Id": text, "m_Count": number}, ...}.
#include <nlohmann/json_fwd.hpp>

#include "records/InventoryInfo.h"

namespace ZQFramework::HttpClient {

nlohmann::ordered_json InventoryToJson(const InventoryMap& inventory);
// Throws std::runtime_error when the member is not such an object; null or missing leaves
// the map as it is.
void ReadInventory(const nlohmann::ordered_json& data, const char* name, InventoryMap& inventory);

}  // namespace ZQFramework::HttpClient
