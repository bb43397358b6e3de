#pragma once
// The window back end hands its SDL events here.
union SDL_Event;

namespace engine {

class InputSystem;

// Feeds one SDL event (mouse, touch, key) to the input system, in screen pixels from the
// bottom-left of Screen's size. Answers whether it was an input event.
bool FeedSdlEvent(InputSystem& input, const SDL_Event& event);

}  // namespace engine
