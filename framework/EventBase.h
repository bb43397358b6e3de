#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace GFramework {

// Base of the events the event dispatcher carries; the dispatcher reads neither field.
class EventBase {
  public:
    EventBase() = default;
    virtual ~EventBase() = default;
    engine::Ref<engine::Object> source;  // the object that raises the event
    engine::Ref<engine::Object> target;  // the object it is meant for
};

}  // namespace GFramework
