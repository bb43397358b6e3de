#pragma once
// Internet reachability as the device reports it: a network interface other than loopback
// that is up and has an address. Tests set an override.
#include <optional>

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(NetworkReachability, int, NotReachable = 0, ReachableViaCarrierDataNetwork,
            ReachableViaLocalAreaNetwork)

class Reachability {
  public:
    static NetworkReachability InternetReachability();
    static bool IsReachable() {
        return InternetReachability() != NetworkReachability::NotReachable;
    }
    // Answers `value` instead of asking the device; none goes back to the device.
    static void SetOverride(std::optional<NetworkReachability> value);
};

}  // namespace engine
