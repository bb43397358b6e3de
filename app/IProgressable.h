#pragma once
#include "engine/core/Enum.h"

ENGINE_ENUM(ProgressableStatus, int, None = -1, Pending = 0, Running = 1, Finished = 2)

// Progress of a transition or of the overlay.
class IProgressable {
  public:
    virtual ~IProgressable() = default;
    virtual float GetProgress() = 0;
    virtual ProgressableStatus GetProgressStatus() = 0;
};
