/*
 * Turns a caught exception into one error line that names the callee.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"

namespace engine {

void LogCallbackFailure(std::string_view who, std::string_view what, std::exception_ptr error) {
    std::string message = "unknown exception";
    try {
        // An exception_ptr can only be read by throwing it again. Types outside std::exception
        // keep the default text.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    if (what.empty())
        Log::Errorf("{}: {}", who, message);
    else
        Log::Errorf("{}.{}: {}", who, what, message);
}

}  // namespace engine
