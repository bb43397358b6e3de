/*
 * Turns a parsed console item back into display text, recursing through lists so that each element
 * formats itself.
 */
#include "framework/ConsoleCommandWrapper.h"

namespace GFramework {

std::string ConsoleItem::ToString() const {
    if (IsText()) return Text();
    if (IsCommand()) return "[" + Command().command + "]";
    std::string out = "(";
    for (const ConsoleItem& item : List()) {
        if (out.size() > 1) out += " ";
        out += item.ToString();
    }
    return out + ")";
}

}  // namespace GFramework
