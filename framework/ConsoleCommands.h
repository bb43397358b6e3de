#pragma once
// A text command console. Providers register the operations that the reflection registry
// lists for their type; a command line (a name, then words, "quoted texts", [nested] or
// {nested} commands and (lists)) is split, matched by name and parameter types, converted
// and run. "Class.Method" reaches a static operation of a registered type. Nothing outside
// the reflection registry can be run. A developer tool: no screen opens it.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Value.h"
#include "framework/CmdMethodInfo.h"
#include "framework/ConsoleCommandException.h"
#include "framework/ConsoleCommandWrapper.h"

namespace GFramework {

class ConsoleCommands {
  public:
    using CommandList = std::vector<CmdMethodInfo>;

    // With an instance: its type's instance operations (inherited ones too) and the static
    // ones the type itself declares, bound to it. With a type only: the type's static ones.
    static void AddCommandProvider(const CommandTarget& instance,
                                   std::optional<std::type_index> type = {});
    static void AddCommandProvider(std::type_index type) {
        AddCommandProvider(CommandTarget(), type);
    }

    // Name (lower case) to every entry registered under it, in registration order.
    static std::map<std::string, CommandList>& consoleMethods();

    static std::vector<CommandList> GetAllCommands();
    static const CommandList* GetCommand(std::string_view cmd);
    static std::string GetAllCommandHelps();
    static std::string GetCommandHelp(std::string_view cmd);

    // Runs a command line: its result text, or "ERROR: " and the interpreter's message.
    static std::string ExecuteCommand(const std::string& cmd, const CommandTarget& instance = {});
    // The entry the line would run, without running it (nested commands do run).
    static std::optional<CmdMethodInfo> FindCommand(const std::string& cmd,
                                                    const CommandTarget& instance = {});

    // The steps a line passes through.
    static ConsoleItems SplitParams(std::string_view paramString);
    static ConsoleItem ParseCommandParameter(std::string_view& parms);
    static std::string Execute(const std::string& command, const CommandTarget& instance,
                               bool excute, std::optional<CmdMethodInfo>& cmdInfo);
    static CommandList FindStaticMethods(std::string_view className, std::string_view methodName);
    static bool ParametersMatch(const engine::MethodInfo& pi, const ConsoleItems& cmdParams,
                                engine::ValueList& parameters);
    static bool ParseParameterType(const engine::MethodInfo& pi, std::size_t paramIndex,
                                   const ConsoleItems& cmdParams, int& cmdParamIndex,
                                   engine::Value& param);
    static std::string ExecuteCmd(const CmdMethodInfo& mi, const CommandTarget& instance,
                                  const engine::ValueList& parameters);

  private:
    static std::string Execute(const std::string& command, const CommandTarget& instance,
                               bool excute, std::optional<CmdMethodInfo>& cmdInfo, int depth);
    static std::optional<std::string> RunFirstMatch(const CommandList& candidates,
                                                    const ConsoleItems& items,
                                                    const CommandTarget& instance, bool excute,
                                                    std::optional<CmdMethodInfo>& cmdInfo);
};

}  // namespace GFramework
