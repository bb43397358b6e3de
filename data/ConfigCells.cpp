/*
 * Turns one delimited cell into numbers in cell order; the empty check comes first because
 * splitting keeps empty items, so an empty cell would otherwise reach the number parser.
 */
#include "data/ConfigCells.h"

using engine::Text;

std::vector<int> ConfigCells::IntList(std::string_view cell, char separator) {
    std::vector<int> out;
    if (cell.empty()) return out;
    for (const auto& item : Text::Split(cell, separator))
        out.push_back(Text::ParseInt32(item));
    return out;
}

std::vector<float> ConfigCells::FloatList(std::string_view cell, char separator) {
    std::vector<float> out;
    if (cell.empty()) return out;
    for (const auto& item : Text::Split(cell, separator))
        out.push_back(Text::ParseFloat(item));
    return out;
}
