#pragma once
// A synchronous event bus: handlers registered under an identifier with a priority run in
// ascending priority (then registration) order until one blocks. Handlers are shared with
// whoever made them and never removed.
#include <functional>
#include <memory>
#include <vector>

#include "framework/EventHandler.h"
#include "framework/MultiPriorityMap.h"

namespace GFramework {

template <typename TID, typename TEvent, typename THash = std::hash<TID>,
          typename TEqual = std::equal_to<TID>>
class EventDispatcher {
  public:
    using Handler = std::shared_ptr<EventHandler<TEvent>>;

    EventDispatcher() = default;
    EventDispatcher(THash hash, TEqual equal) : eventsMap(std::move(hash), std::move(equal)) {}

    void AddEventHandler(const TID& eventId, int priority, Handler handler) {
        eventsMap.Add(eventId, priority, std::move(handler));
    }
    void AddEventHandler(const TID& eventId, Handler handler) {
        AddEventHandler(eventId, 1, std::move(handler));
    }

    // The handler list is taken afresh, so handlers added during a dispatch run from the
    // next one on. An error from a handler ends the dispatch and reaches the caller.
    EventResponse Dispatch(const TID& eventId, TEvent& event) {
        for (const Handler& handler : eventsMap.GetValueAsOrderedList(eventId)) {
            if (handler && handler->Execute(event) == EventResponse::Block)
                return EventResponse::Block;
        }
        return EventResponse::PassThrough;
    }

    const std::vector<TID>& IDs() const { return eventsMap.Keys(); }
    bool Contains(const TID& eventId) const { return eventsMap.ContainsKey(eventId); }

  private:
    MultiPriorityMap<TID, Handler, THash, TEqual> eventsMap;
};

}  // namespace GFramework
