/*
 * Prefixes a setting's name exactly as given and looks it up in the process environment on each
 * call; KEY reads TAVIMOR_BACKEND_KEY.
 */
#include "online/messages/BackendSettings.h"

#include <cstdlib>

std::string BackendSettings::VariableName(std::string_view name) {
    return "TAVIMOR_BACKEND_" + std::string(name);
}

std::string BackendSettings::Get(std::string_view name) {
    const char* value = std::getenv(VariableName(name).c_str());
    return value ? value : "";
}
