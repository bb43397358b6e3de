/*
 * Counts the frames it is given and keeps the latest list's command count, drawing nothing; a
 * capture logs a warning.
 */
#include "engine/render/RenderBackend.h"

#include "engine/core/Log.h"

namespace engine {

void NullRenderBackend::Draw(const DrawList& list, const Color&) {
    ++frames_;
    lastCommands_ = list.commands().size();
}

std::optional<CapturedImage> NullRenderBackend::Capture() {
    Log::Warning("Screen capture is not available without a window; nothing captured");
    return std::nullopt;
}

}  // namespace engine
