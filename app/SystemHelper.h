#pragma once
#include <string>

// The device's unique id in the game's normalised form: the platform identifier without "-",
// in lower case, read once per process; "Default" when the platform gives none.
class SystemHelper {
  public:
    SystemHelper() = delete;

    static const std::string& deviceUniqueID();
    static void computeDeviceUniqueID();
    // Forgets the cached id (tests, or a new data folder).
    static void ClearCache();

  private:
    static std::string& Cached();
};
