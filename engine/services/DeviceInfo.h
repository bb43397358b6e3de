#pragma once
// What the game may know about the device. The unique identifier is never a hardware or
// machine id: it is a random UUID made on first run and kept in the persistent data folder.
#include <optional>
#include <string>

namespace engine {

class DeviceInfo {
  public:
    // The identifier in its 36-character form (8-4-4-4-12 lower-case hex digits), read from
    // "device-id" in the data folder or made and stored there. Nothing, with a warning, when it
    // can be neither read nor stored (an identifier that would change every run is no id).
    static std::optional<std::string> DeviceUniqueIdentifier();
    // Physical memory in megabytes; 0 when it cannot be read.
    static int SystemMemorySize();
};

}  // namespace engine
