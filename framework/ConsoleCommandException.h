#pragma once
#include <stdexcept>
#include <string>

namespace GFramework {

// A failure of the console interpreter itself: an unknown command, or no parameter list
// that fits.
class ConsoleCommandException : public std::runtime_error {
  public:
    explicit ConsoleCommandException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace GFramework
