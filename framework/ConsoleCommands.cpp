/*
 * Runs text command lines against operations described by the reflection registry. Registration
 * files each operation under its lower-case name in one shared table, which lookup, help and
 * execution all read. A line is split into items, nested commands are replaced by their result
 * text, and the entries under the first item are tried in order until one takes all the arguments.
 * Looking up and running share this path and differ only in its last step. Interpreter failures
 * travel as ConsoleCommandException until ExecuteCommand turns them into text or FindCommand into
 * an empty result.
 */
#include "framework/ConsoleCommands.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/ConsoleTypeConversion.h"

namespace GFramework {
namespace {

// Nested commands run recursively; a hostile line must not exhaust the stack.
constexpr int kMaxNesting = 32;
const std::string kRule(89, '-');
constexpr const char* kLineEnd = "\n";

// Registration and lookup both pass names through here, which makes command names
// case-insensitive. The lambda takes an unsigned char because std::tolower is undefined for
// negative char values.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool SkippedName(const std::string& name) {
    return name == "ToString" || name == "Equals" || name == "GetHashCode" || name == "GetType";
}

// Quoted text: the closing quote is the first one not preceded by a backslash.
bool TryQuoted(std::string_view& parms, ConsoleItem& item) {
    for (std::size_t q = 1; q < parms.size(); ++q) {
        if (parms[q] != '"' || parms[q - 1] == '\\') continue;
        std::string text(parms.substr(1, q - 1));
        // Each \" becomes a plain quote, and the search resumes after it: "say \"hi\" now" yields
        // say "hi" now as one item.
        for (std::size_t at = text.find("\\\""); at != std::string::npos;
             at = text.find("\\\"", at + 1))
            text.replace(at, 2, "\"");
        item.value = std::move(text);
        parms = engine::Text::Trim(parms.substr(q + 1));
        return true;
    }
    return false;
}

// [..] or {..}: only the same kind of bracket counts towards the depth.
bool TryBracketed(std::string_view& parms, ConsoleItem& item) {
    const char open = parms[0];
    const char close = open == '[' ? ']' : '}';
    int depth = 1;
    for (std::size_t p = 1; p < parms.size(); ++p) {
        if (parms[p] == open) ++depth;
        if (parms[p] == close && --depth == 0) {
            // The inner text is stored unparsed and split only when the command runs. For "[add
            // [one] 2] x" the depth goes 1, 2, 1, 0, leaving "add [one] 2" as the command and "x"
            // as the rest.
            item.value =
                ConsoleCommandWrapper(std::string(engine::Text::Trim(parms.substr(1, p - 1))));
            parms = engine::Text::Trim(parms.substr(p + 1));
            return true;
        }
    }
    return false;
}

// Lists do not nest: the first closing parenthesis ends the list.
bool TryList(std::string_view& parms, ConsoleItem& item) {
    const std::size_t p = parms.find(')');
    if (p == std::string_view::npos) return false;
    item.value = ConsoleCommands::SplitParams(parms.substr(1, p - 1));
    parms = engine::Text::Trim(parms.substr(p + 1));
    return true;
}

std::string Joined(const ConsoleItems& items, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < items.size(); ++i) {
        if (i > from) out += " ";
        out += items[i].ToString();
    }
    return out;
}

void AppendEntry(std::string& out, const CmdMethodInfo& entry, bool first, bool withDetail) {
    if (!first) out += kLineEnd;
    out += "> " + entry.declaration() + kLineEnd;
    out += "> " + entry.briefDescription() + kLineEnd;
    if (withDetail && !entry.detailDescription().empty())
        out += "> " + entry.detailDescription() + kLineEnd;
}

}  // namespace

// A function-local static is built on first use, so providers may register during the static
// initialisation of other units.
std::map<std::string, ConsoleCommands::CommandList>& ConsoleCommands::consoleMethods() {
    static std::map<std::string, CommandList> methods;
    return methods;
}

void ConsoleCommands::AddCommandProvider(const CommandTarget& instance,
                                         std::optional<std::type_index> type) {
    const engine::TypeInfo* info = nullptr;
    if (instance.IsSet())
        info = instance.type();
    else if (type)
        info = engine::Reflection::Find(*type);
    else
        return;
    if (!info) {
        engine::Log::Warning(
            "Console command provider skipped: its type is not in the reflection registry");
        return;
    }
    // Collected for one warning at the end. These operations are registered all the same, so help
    // still lists them, and a name appears once per unsupported parameter.
    std::vector<std::string> unsupported;
    auto add = [&](const engine::MethodInfo& m, const engine::TypeInfo* declaring) {
        if (SkippedName(m.name)) return;
        for (std::size_t i = 0; i < m.parameters.size(); ++i) {
            const auto* names = i < m.parameterEnums.size() ? m.parameterEnums[i] : nullptr;
            if (!ConsoleTypeConversion::CanConvertTo(m.parameters[i], names))
                unsupported.push_back(m.name);
        }
        consoleMethods()[Lower(m.name)].emplace_back(instance, m, declaring);
    };
    if (instance.IsSet()) {
        // Walks from the type towards its bases, so an entry of the derived type is registered,
        // and later tried, before a base entry of the same name.
        for (const engine::TypeInfo* t = info; t; t = t->base)
            for (const auto& m : t->methods)
                if (!m.isStatic) add(m, t);
    }
    for (const auto& m : info->methods)
        if (m.isStatic) add(m, info);

    if (unsupported.empty()) return;
    std::string message =
        "WARNING!\n\nThe following console methods contain parameters with no supported "
        "conversion:\n\n";
    for (const auto& name : unsupported)
        message += name + "\n";
    engine::Log::Warning(message);
}

std::vector<ConsoleCommands::CommandList> ConsoleCommands::GetAllCommands() {
    std::vector<CommandList> lists;
    for (const auto& [name, list] : consoleMethods())
        lists.push_back(list);
    // The map is ordered by lower-case key; this orders by the name as declared, where capitals
    // come before small letters, so "Zoom" precedes "add".
    std::stable_sort(lists.begin(), lists.end(), [](const CommandList& a, const CommandList& b) {
        if (a.empty() || b.empty()) return false;
        return a.front().methodInfo.name < b.front().methodInfo.name;
    });
    return lists;
}

const ConsoleCommands::CommandList* ConsoleCommands::GetCommand(std::string_view cmd) {
    const auto it = consoleMethods().find(Lower(cmd));
    return it == consoleMethods().end() ? nullptr : &it->second;
}

std::string ConsoleCommands::GetAllCommandHelps() {
    std::string out = kRule + kLineEnd;
    bool first = true;
    for (const auto& list : GetAllCommands()) {
        for (const auto& entry : list) {
            AppendEntry(out, entry, first, false);
            first = false;
        }
    }
    return out + kRule + kLineEnd;
}

std::string ConsoleCommands::GetCommandHelp(std::string_view cmd) {
    const CommandList* list = GetCommand(cmd);
    if (!list) return "Command \"" + std::string(cmd) + "\" not found.";
    std::string out = kRule + kLineEnd;
    for (std::size_t i = 0; i < list->size(); ++i)
        AppendEntry(out, (*list)[i], i == 0, true);
    return out + kRule + kLineEnd;
}

// Only interpreter failures become text; other exceptions thrown by the operation pass through to
// the caller.
std::string ConsoleCommands::ExecuteCommand(const std::string& cmd, const CommandTarget& instance) {
    std::optional<CmdMethodInfo> info;
    try {
        return Execute(cmd, instance, true, info);
    } catch (const ConsoleCommandException& e) {
        return std::string("ERROR: ") + e.what();
    }
}

// Returns nothing both for a line that fails to match, which is logged, and for an empty line,
// which is not.
std::optional<CmdMethodInfo> ConsoleCommands::FindCommand(const std::string& cmd,
                                                          const CommandTarget& instance) {
    std::optional<CmdMethodInfo> info;
    try {
        Execute(cmd, instance, false, info);
    } catch (const ConsoleCommandException& e) {
        engine::Log::Info(std::string("ConsoleCommandException: ") + e.what());
        return std::nullopt;
    }
    return info;
}

ConsoleItems ConsoleCommands::SplitParams(std::string_view paramString) {
    ConsoleItems items;
    std::string_view rest = engine::Text::Trim(paramString);
    while (!rest.empty())
        items.push_back(ParseCommandParameter(rest));
    return items;
}

// The first character picks the form. An opening quote or bracket without its partner falls
// through to the plain word, which ends at the next space: "(a b" becomes "(a" and then "b".
ConsoleItem ConsoleCommands::ParseCommandParameter(std::string_view& parms) {
    parms = engine::Text::Trim(parms);
    ConsoleItem item;
    if (parms.empty()) {
        item.value = std::string();
        return item;
    }
    const char first = parms[0];
    if (first == '"' && TryQuoted(parms, item)) return item;
    if ((first == '[' || first == '{') && TryBracketed(parms, item)) return item;
    if (first == '(' && TryList(parms, item)) return item;
    const std::size_t space = parms.find(' ');
    if (space == std::string_view::npos) {
        item.value = std::string(parms);
        parms = {};
    } else {
        item.value = std::string(parms.substr(0, space));
        parms = engine::Text::Trim(parms.substr(space + 1));
    }
    return item;
}

std::string ConsoleCommands::Execute(const std::string& command, const CommandTarget& instance,
                                     bool excute, std::optional<CmdMethodInfo>& cmdInfo) {
    return Execute(command, instance, excute, cmdInfo, 0);
}

std::string ConsoleCommands::Execute(const std::string& command, const CommandTarget& instance,
                                     bool excute, std::optional<CmdMethodInfo>& cmdInfo,
                                     int depth) {
    cmdInfo.reset();
    // The outer line has depth 0, so 32 levels of nesting run and the 33rd throws.
    if (depth > kMaxNesting) throw ConsoleCommandException("Commands nest too deeply");
    ConsoleItems items = SplitParams(command);
    if (items.empty()) return {};

    // Nested commands run first, even when the outer line is only looked up.
    for (ConsoleItem& item : items) {
        if (!item.IsCommand()) continue;
        std::optional<CmdMethodInfo> nested;
        // The result replaces the command as a single text item and is not split again, so "a b"
        // fills one parameter. If the first item was nested, its result serves as the command
        // name. Commands inside a list are not run here.
        item.value = Execute(item.Command().command, instance, true, nested, depth + 1);
    }

    if (!items[0].IsText())
        throw ConsoleCommandException("Unknown command \"" + items[0].ToString() + "\"");
    const std::string& name = items[0].Text();
    CommandList candidates;
    if (const CommandList* registered = GetCommand(name)) {
        // A copy, because the command may itself register providers and so change the registered
        // list while the candidates are being walked.
        candidates = *registered;
    } else if (std::count(name.begin(), name.end(), '.') == 1) {
        // Reached only for an unregistered name with exactly one dot: "Math.Max" gives "Math" and
        // "Max", while "a.b.c" is an unknown command.
        const std::size_t dot = name.find('.');
        candidates = FindStaticMethods(std::string_view(name).substr(0, dot),
                                       std::string_view(name).substr(dot + 1));
    }
    if (candidates.empty()) throw ConsoleCommandException("Unknown command \"" + name + "\"");

    if (auto result = RunFirstMatch(candidates, items, instance, excute, cmdInfo)) return *result;
    // A list right after the name may hold the arguments.
    if (items.size() >= 2 && items[1].IsList()) {
        // The first attempt gave the list the chance to fill one parameter as a whole. Spread out,
        // "move (1 2)" is tried as "move 1 2", and "reset ()" can match an operation without
        // parameters.
        ConsoleItems spread{items[0]};
        spread.insert(spread.end(), items[1].List().begin(), items[1].List().end());
        if (auto result = RunFirstMatch(candidates, spread, instance, excute, cmdInfo))
            return *result;
    }
    throw ConsoleCommandException("Could not find matching parameter list for command \"" + name +
                                  "\" with parameters [" + Joined(items, 1) + "].");
}

std::optional<std::string> ConsoleCommands::RunFirstMatch(const CommandList& candidates,
                                                          const ConsoleItems& items,
                                                          const CommandTarget& instance,
                                                          bool excute,
                                                          std::optional<CmdMethodInfo>& cmdInfo) {
    // The first fit in registration order wins, with no ranking by type: if a text overload was
    // registered before a number one, "set 5" runs the text one.
    for (const CmdMethodInfo& candidate : candidates) {
        engine::ValueList arguments;
        if (!ParametersMatch(candidate.methodInfo, items, arguments)) continue;
        cmdInfo = candidate;
        // An empty string here means a match that was not run; no value at all means no match, so
        // callers must test the optional and not its text.
        return excute ? ExecuteCmd(candidate, instance, arguments) : std::string();
    }
    return std::nullopt;
}

ConsoleCommands::CommandList ConsoleCommands::FindStaticMethods(std::string_view className,
                                                                std::string_view methodName) {
    CommandList found;
    for (const engine::TypeInfo* type : engine::Reflection::All()) {
        if (!engine::EnumNameEquals(type->name, className, true)) continue;
        for (const auto& m : type->methods)
            if (m.isStatic && engine::EnumNameEquals(m.name, methodName, true))
                found.emplace_back(CommandTarget(), m, type);
        // The first type with that name settles the search, even if it has no such static
        // operation.
        break;
    }
    return found;
}

// Starts at item 1 because item 0 is the command name. There are no default values: each parameter
// must be filled, and after a failure `parameters` may hold the values converted so far.
bool ConsoleCommands::ParametersMatch(const engine::MethodInfo& pi, const ConsoleItems& cmdParams,
                                      engine::ValueList& parameters) {
    parameters.clear();
    int index = 1;
    for (std::size_t i = 0; i < pi.parameters.size(); ++i) {
        engine::Value value;
        if (!ParseParameterType(pi, i, cmdParams, index, value)) return false;
        parameters.push_back(std::move(value));
    }
    // Every item must be used up. For two int parameters, "add 1 2" moves the index from 1 to 3,
    // the item count, and matches; "add 1 2 3" has 4 items and does not.
    return index == static_cast<int>(cmdParams.size());
}

bool ConsoleCommands::ParseParameterType(const engine::MethodInfo& pi, std::size_t paramIndex,
                                         const ConsoleItems& cmdParams, int& cmdParamIndex,
                                         engine::Value& param) {
    const auto* names =
        paramIndex < pi.parameterEnums.size() ? pi.parameterEnums[paramIndex] : nullptr;
    return ConsoleTypeConversion::ConvertToType(cmdParams, cmdParamIndex, pi.parameters[paramIndex],
                                                param, names);
}

std::string ConsoleCommands::ExecuteCmd(const CmdMethodInfo& mi, const CommandTarget& instance,
                                        const engine::ValueList& parameters) {
    void* self = nullptr;
    if (!mi.methodInfo.isStatic) {
        // A target passed with the line takes precedence over the one bound at registration.
        // Static operations skip this and get a null self, which is why entries from
        // FindStaticMethods need no target.
        const CommandTarget& target = instance.IsSet() ? instance : mi.instance;
        self = target.As(*mi.declaringType);
    }
    return mi.methodInfo.invoke(self, parameters).AsString();
}

}  // namespace GFramework
