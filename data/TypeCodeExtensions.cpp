/*
 * Turns a C++ type into a numeric code by looking it up in one constant table, built on first use;
 * a type without an entry gets 1.
 */
#include "data/TypeCodeExtensions.h"

#include <cstdint>
#include <string>

#include "engine/core/Text.h"

namespace ZQFramework {

const std::map<std::type_index, int>& TypeCodeExtensions::TypeCodeTable() {
    // Keys match exact types: char, int8_t and uint8_t are three distinct types, each with its own
    // entry. Whichever of long and long long is not int64_t has none.
    static const std::map<std::type_index, int> table = {
        {typeid(bool), 3},          {typeid(char), 4},
        {typeid(std::int8_t), 5},   {typeid(std::uint8_t), 6},
        {typeid(std::int16_t), 7},  {typeid(std::uint16_t), 8},
        {typeid(std::int32_t), 9},  {typeid(std::uint32_t), 10},
        {typeid(std::int64_t), 11}, {typeid(std::uint64_t), 12},
        {typeid(float), 13},        {typeid(double), 14},
        {typeid(long double), 15},  {typeid(engine::DateTime), 16},
        {typeid(std::string), 18},
    };
    return table;
}

int TypeCodeExtensions::AsTypeCode(std::type_index type) {
    const auto& table = TypeCodeTable();
    const auto it = table.find(type);
    return it == table.end() ? 1 : it->second;
}

}  // namespace ZQFramework
