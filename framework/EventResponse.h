#pragma once

namespace GFramework {

// A handler's answer: Block stops the dispatch.
enum class EventResponse { Block = 0, PassThrough = 1 };

}  // namespace GFramework
