#pragma once
// The items a command line splits into: text, a bracketed nested command, or a list.
#include <string>
#include <variant>
#include <vector>

namespace GFramework {

// The text of a nested command written in [..] or {..}.
struct ConsoleCommandWrapper {
    ConsoleCommandWrapper() = default;
    explicit ConsoleCommandWrapper(std::string text) : command(std::move(text)) {}
    std::string command;
};

struct ConsoleItem;
using ConsoleItems = std::vector<ConsoleItem>;

struct ConsoleItem {
    std::variant<std::string, ConsoleCommandWrapper, ConsoleItems> value;

    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsCommand() const { return std::holds_alternative<ConsoleCommandWrapper>(value); }
    bool IsList() const { return std::holds_alternative<ConsoleItems>(value); }
    const std::string& Text() const { return std::get<std::string>(value); }
    const ConsoleCommandWrapper& Command() const { return std::get<ConsoleCommandWrapper>(value); }
    const ConsoleItems& List() const { return std::get<ConsoleItems>(value); }

    // The text form used in messages: text as is, "[command]", "(a b c)".
    std::string ToString() const;
};

}  // namespace GFramework
