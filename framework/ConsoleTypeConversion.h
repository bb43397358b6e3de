#pragma once
// Fills a command's parameters from command-line items: text items by the standard text
// conversion of the parameter type (numbers, true/false, enum member names, text), lists into
// arrays of text or of values, and the conversion table for the rest (a 2D vector from a
// list of two numbers). A conversion that fails is no match, never an error.
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Value.h"
#include "framework/ConsoleCommandWrapper.h"

namespace GFramework {

class ConsoleTypeConversion {
  public:
    using EnumNames = const std::vector<engine::EnumEntry>*;

    // True when a parameter of the type can be filled from a command line (an array by its
    // element type). `enumNames` is the type's name table when it is an enum.
    static bool CanConvertTo(std::type_index type, EnumNames enumNames = nullptr);

    // Converts the item at `paramIndex` (or the items from there) and advances the index by
    // what it consumed.
    static bool ConvertToType(const ConsoleItems& Params, int& ParamIndex, std::type_index toType,
                              engine::Value& ConvertedParam, EnumNames enumNames = nullptr);

    // The short type name of help texts: "int", "string", "Vector2", "string[]".
    static std::string TypeName(std::type_index type);

  private:
    using Routine = std::function<bool(const ConsoleItems&, int&, engine::Value&)>;
    static const std::map<std::type_index, Routine>& methods();
    static bool ConvertVector2(const ConsoleItems& Params, int& ParamIndex,
                               engine::Value& ConvertedParam);
    static bool ConvertText(const std::string& text, std::type_index toType, EnumNames enumNames,
                            engine::Value& out);
};

}  // namespace GFramework
