#pragma once
// The social platform's user-properties body; apart from AnalyticsManager.cpp so that the
// unit which logs does not compile the JSON library.
#include <map>
#include <string>
#include <string_view>

// [{"user_unique_id": uid, "custom_data": {name: value, ...}}] as one line; invalid UTF-8 is
// replaced rather than refused.
std::string UserPropertiesData(std::string_view uid,
                               const std::map<std::string, std::string>& props);
