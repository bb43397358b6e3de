#pragma once
// One inventory entry (item id and count). Inventory maps keep their insertion order.
#include <nlohmann/ordered_map.hpp>

#include <string>

struct InventoryInfo {
    std::string m_Id;
    int m_Count = 0;

    InventoryInfo() = default;
    InventoryInfo(std::string _Id, int _Count) : m_Id(std::move(_Id)), m_Count(_Count) {}
    friend bool operator==(const InventoryInfo&, const InventoryInfo&) = default;
};

using InventoryMap = nlohmann::ordered_map<std::string, InventoryInfo>;
