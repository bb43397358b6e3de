#pragma once
// The JSON lines of the local analytics log, one object per line. Kept apart from the
// recorder so that the units which log do not compile the JSON library.
#include <string>
#include <string_view>

#include "engine/services/Analytics.h"

namespace engine {

// {"kind":"event"|"custom","name":...,"params":[{"name":...,"value":...},...]}
std::string AnalyticsEventLine(const AnalyticsEvent& event);
// {"kind":"screen","name":...,"class":...}
std::string AnalyticsScreenLine(std::string_view screen, std::string_view screenClass);
// {"kind":"user_property","name":...,"value":...}
std::string AnalyticsUserPropertyLine(std::string_view name, std::string_view value);

}  // namespace engine
