#pragma once
// Local stand-in for the cloud services' app and dependency check. Nothing leaves the
// machine. The check answers on the service worker thread; by default every dependency is
// available, and a test (or a developer setting) can make it fail or hold it pending.
#include <functional>
#include <string>

#include "engine/core/Enum.h"

namespace engine {

ENGINE_ENUM(DependencyStatus, int, Available = 0, UnavailableDisabled, UnavailableInvalid,
            UnavailableMissing, UnavailablePermission, UnavailableUpdateRequired,
            UnavailableUpdating, UnavailableOther)

class CloudApp {
  public:
    using CheckCallback = std::function<void(DependencyStatus)>;

    // Starts the check; `done` runs once on the service worker thread.
    static void CheckAndFixDependenciesAsync(CheckCallback done);
    static std::string DefaultAppName();

    // What later checks answer.
    static void SetDependencyStatus(DependencyStatus status);
    // While held, checks wait; releasing lets every waiting check answer.
    static void HoldChecks(bool held);
    static int PendingChecks();
    // Back to available and not held (tests).
    static void Reset();
};

}  // namespace engine
