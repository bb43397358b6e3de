#pragma once
// The platform's type codes of the field types the table reader knows.
#include <map>
#include <typeindex>

namespace ZQFramework {

class TypeCodeExtensions {
  public:
    // bool 3, char 4, sbyte 5, byte 6, short 7, ushort 8, int 9, uint 10, long 11, ulong 12,
    // float 13, double 14, decimal 15, date and time 16, text 18; 1 (object) for the rest.
    static int AsTypeCode(std::type_index type);
    static const std::map<std::type_index, int>& TypeCodeTable();
};

}  // namespace ZQFramework
