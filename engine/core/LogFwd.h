#pragma once
// The log's levels and a plain line, for headers whose inline code logs: they need neither
// the formatting library nor engine/core/Log.h, and a change there does not rebuild them.
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The same as Log::Write.
void LogLine(LogLevel level, std::string_view message);

}  // namespace engine
