#pragma once
// Wraps the function that handles one event: either a function of the event or a
// parameterless one. A parameterless handler never blocks unless a subclass says so.
#include <functional>
#include <utility>

#include "framework/EventResponse.h"

namespace GFramework {

template <typename TEvent>
class EventHandler {
  public:
    using EventDelegate = std::function<EventResponse()>;
    using EventDelegateWithParam = std::function<EventResponse(TEvent& e)>;

    explicit EventHandler(EventDelegateWithParam delegate) : _delegateParam(std::move(delegate)) {}
    virtual ~EventHandler() = default;

    EventResponse Execute(TEvent& e) {
        if (_delegateParam) return _delegateParam(e);
        if (!_delegate) return EventResponse::PassThrough;
        return OnExecute(e, _delegate);
    }

  protected:
    explicit EventHandler(EventDelegate delegate) : _delegate(std::move(delegate)) {}

    virtual EventResponse OnExecute(TEvent& e, const EventDelegate& delegate) {
        delegate();
        return EventResponse::PassThrough;
    }

  private:
    EventDelegate _delegate;
    EventDelegateWithParam _delegateParam;
};

}  // namespace GFramework
