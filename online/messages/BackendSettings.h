#pragma once
// Deployment settings of the backend (server addresses, message cipher key and IV), read from
// the environment at start: TAVIMOR_BACKEND_<NAME>. They are never built into the code or a
// scene, and never written to the log.
#include <string>
#include <string_view>

class BackendSettings {
  public:
    // "" when the setting is absent.
    static std::string Get(std::string_view name);
    static std::string VariableName(std::string_view name);
};
