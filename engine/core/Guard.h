#pragma once
// The one guarded path for callbacks: whatever a callback throws is logged as an error
// naming the callee and swallowed, so one faulty subscriber never unwinds out of the frame.
#include <exception>
#include <string>
#include <string_view>

namespace engine {

// Logs "<who>.<what>: <message>" (or "<who>: <message>" when `what` is empty) as an error.
void LogCallbackFailure(std::string_view who, std::string_view what, std::exception_ptr error);

// Runs f; on a throw, logs through LogCallbackFailure with describe() as `who` (only built on
// failure) and answers false.
template <typename F, typename Describe>
bool GuardedCall(std::string_view what, Describe&& describe, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (...) {
        try {
            LogCallbackFailure(std::string(describe()), what, std::current_exception());
        } catch (...) {  // nothing may escape the guard, not even a failed log line
        }
        return false;
    }
}

}  // namespace engine
