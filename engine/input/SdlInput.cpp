/*
 * Translates SDL mouse, touch and key events into Inject calls on the input system, which queues
 * them for its next step. Positions are flipped from SDL's top-left origin to a bottom-left one,
 * and SDL's key and button codes are mapped to the engine's. SDL can report one physical action as
 * both a mouse and a finger event, so the synthetic copy is swallowed on either side. Such
 * swallowed events still count as input in the returned answer.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
// Window rows are whole pixels counted from the top, hence the extra 1: at height 720, row 0
// becomes 719 and row 719 becomes 0.
Vector2 FromWindow(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(Screen::height() - 1 - y)};
}

// SDL gives finger positions as fractions of the window, so they are scaled rather than shifted:
// on 1280 by 720, (0.5, 0.25) becomes (640, 540).
Vector2 FromTouch(float x, float y) {
    return {x * static_cast<float>(Screen::width()),
            (1.0f - y) * static_cast<float>(Screen::height())};
}

KeyCode ToKeyCode(SDL_Keycode k) {
    // The three ranges are mapped by offset, so the KeyCode letters, digits and function keys must
    // stay consecutive and in the same order as SDL's. For example, SDLK_c is 2 past SDLK_a and
    // gives the value of A plus 2.
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        // The Back key of Android devices arrives as SDLK_AC_BACK and acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return KeyCode::Menu;
        default:
            return KeyCode::None;
    }
}

// Answers the engine's button number, or -1 for a button it does not track; FeedSdlEvent then
// queues nothing but still reports the event as input.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

bool FeedSdlEvent(InputSystem& input, const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // the finger events carry it
            const int button = MouseButton(e.button.button);
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (button == 0) {
                const Vector2 p = FromWindow(e.button.x, e.button.y);
                if (down)
                    input.InjectPointerDown(p, InputSystem::kMousePointer);
                else
                    input.InjectPointerUp(p, InputSystem::kMousePointer);
            } else if (button > 0) {
                input.InjectMouseButton(button, down);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            input.InjectPointerMove(FromWindow(e.motion.x, e.motion.y), InputSystem::kMousePointer);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // the mouse events carry it
            const int pointer =
                input.PointerForDeviceFinger(static_cast<std::int64_t>(e.tfinger.fingerId));
            const Vector2 p = FromTouch(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN)
                input.InjectPointerDown(p, pointer);
            else if (e.type == SDL_FINGERMOTION)
                input.InjectPointerMove(p, pointer);
            else {
                input.InjectPointerUp(p, pointer);
                // Released only after the up is queued, since looking the finger up again after
                // its release would hand out a new id. The queued event holds its own copy of the
                // pointer id.
                input.ReleaseDeviceFinger(static_cast<std::int64_t>(e.tfinger.fingerId));
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats the down event while a key is held; only the first one is passed on.
            if (e.key.repeat) return true;
            const KeyCode key = ToKeyCode(e.key.keysym.sym);
            if (key == KeyCode::None) return true;
            if (e.type == SDL_KEYDOWN)
                input.InjectKeyDown(key);
            else
                input.InjectKeyUp(key);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
