#pragma once
// Splitting of list cells for the record getters. Items are split at every separator, empty
// items kept; a number or name that does not parse throws engine::FormatError.
#include <string_view>
#include <vector>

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
        for (const auto& item : engine::Text::Split(cell, ';'))
            out.push_back(engine::Text::ParseEnum<E>(item));
        return out;
    }
};
