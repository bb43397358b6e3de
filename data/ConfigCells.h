#pragma once
// Splitting of list cells for the record getters. Items are split at every separator, empty
// items kept; a number that does not parse throws engine::FormatError, a name that does not
// parse is logged and left out.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogFwd.h"
#include "engine/core/Text.h"

class ConfigCells {
  public:
    // An empty cell gives an empty list.
    static std::vector<int> IntList(std::string_view cell, char separator = ';');
    static std::vector<float> FloatList(std::string_view cell, char separator = ';');
    template <engine::NamedEnum E>
    static std::vector<E> EnumList(std::string_view cell) {
        std::vector<E> out;
        if (cell.empty()) return out;
        // A table file can be replaced by the player's own; an item that names no member is
        // logged and skipped rather than failing the whole row.
        for (const auto& item : engine::Text::Split(cell, ';')) {
            if (const auto v = engine::Text::TryParseEnum<E>(item))
                out.push_back(*v);
            else
                engine::LogLine(engine::LogLevel::Warning,
                                "Config: '" + std::string(item) + "' is no known name, skipped");
        }
        return out;
    }
};
